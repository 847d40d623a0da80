#pragma once

#include "tform.h"

class TButton;
class TMemo;

/// The installed-cards window: one line per installed card and a Close button.
/// The setup supporter fills in the caption and the lines and binds the button.
class TPCIForm : public TForm
{
    Q_OBJECT

public:
    explicit TPCIForm(QWidget *owner);
    Q_DISABLE_COPY_MOVE(TPCIForm)

    TMemo *PCIMemo;
    TButton *CloseButton;
};
