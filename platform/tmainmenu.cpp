/*
 * Holds a root item whose sub-items are shown in the bar.
 */
#include "tmainmenu.h"

#include "tmenuitem.h"

#include <QMenuBar>

TMainMenu::TMainMenu(QObject *owner)
    : QObject(owner)
    , FItems(new TMenuItem(this))
{
}

void TMainMenu::AttachTo(QMenuBar *bar)
{
    FItems->SetContainer(bar);
}
