#pragma once

#include "tform.h"

class TButton;
class TMemo;

/// The Technical Support window: a read-only text and a centred Close button.
/// The setup supporter fills in the text and binds the button.
class TTechForm : public TForm
{
    Q_OBJECT

public:
    explicit TTechForm(QWidget *owner);
    Q_DISABLE_COPY_MOVE(TTechForm)

    TMemo *TechMemo;
    TButton *CloseButton;
};
