/*
 * Passes Qt's toggled signal on to whatever OnClick holds at that moment.
 */
#include "tcheckbox.h"

TCheckBox::TCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}
