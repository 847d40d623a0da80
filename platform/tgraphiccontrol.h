#pragma once

#include "tcontrol.h"

/// A windowless control: it paints on its parent's surface and takes the
/// parent's mouse input, which on Qt is a plain (alien) widget.
class TGraphicControl : public TControl
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TGraphicControl)
};
