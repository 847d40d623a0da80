/*
 * Keeps a tree of items in step with the Qt actions and menus that show it. Inserting a sub-item
 * puts its action into the parent's container, either an attached widget or a menu made on demand,
 * and removing takes it out again. A triggered action gets its mark restored before OnClick is
 * raised.
 */
#include "tmenuitem.h"

#include <QAction>
#include <QMenu>

TMenuItem::TMenuItem(QObject *owner)
    : QObject(owner)
    , FAction(new QAction(this))
{
    connect(FAction, &QAction::triggered, this, [this] {
        // The platform would toggle a checkable action; the mark is ours to set.
        RefreshCheck();
        Click();
    });
}

TMenuItem::~TMenuItem()
{
    // Sub-items can have another owner and outlive this item, so their pointer to it is cleared.
    for (TMenuItem *item : std::as_const(FItems))
        item->FParent = nullptr;
    if (FParent)
        FParent->Remove(this);
}

void TMenuItem::SetCaption(const QString &caption)
{
    FCaption = caption;
    // A lone hyphen makes the item a separator line.
    FAction->setSeparator(caption == QLatin1String("-"));
    FAction->setText(caption);
    if (FMenu)
        FMenu->setTitle(caption);
}

void TMenuItem::SetChecked(bool checked)
{
    FChecked = checked;
    RefreshCheck();
}

void TMenuItem::RefreshCheck()
{
    // Unchecked items are not checkable so that styles draw no empty box.
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
}

int TMenuItem::IndexOf(const TMenuItem *item) const
{
    return int(FItems.indexOf(const_cast<TMenuItem *>(item)));
}

QWidget *TMenuItem::Container()
{
    if (FContainer)
        return FContainer;
    if (!FMenu) {
        FMenu = std::make_unique<QMenu>(FCaption);
        FAction->setMenu(FMenu.get());
    }
    return FMenu.get();
}

void TMenuItem::SetContainer(QWidget *container)
{
    FContainer = container;
    // Adds the items inserted so far; later ones get there through Insert.
    for (TMenuItem *item : std::as_const(FItems))
        container->addAction(item->Action());
}

void TMenuItem::Insert(int index, TMenuItem *item)
{
    index = qBound(0, index, Count());
    if (item->FParent)
        item->FParent->Remove(item);
    QWidget *container = Container();
    // A null action makes insertAction append, as an index equal to Count() needs.
    QAction *before = index < Count() ? FItems.at(index)->Action() : nullptr;
    container->insertAction(before, item->Action());
    FItems.insert(index, item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem *item)
{
    FItems.removeOne(item);
    if (QWidget *container = FContainer ? FContainer : FMenu.get())
        container->removeAction(item->Action());
    item->FParent = nullptr;
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}
