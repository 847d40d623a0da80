/*
 * Hands the parent to TControl and adds nothing else.
 */
#include "tgraphiccontrol.h"

TGraphicControl::TGraphicControl(QWidget *parent)
    : TControl(parent)
{
}
