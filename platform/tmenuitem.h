#pragma once

#include "events.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QWidget;

/// One entry of a main menu: a caption with an "&" accelerator ("-" for a
/// separator line), ordered sub-items and a check mark that only code changes
/// (choosing the item leaves it alone).
/// The QObject parent is the item's owner; Parent() is the item that contains it.
class TMenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    explicit TMenuItem(QObject *owner);
    ~TMenuItem() override;
    Q_DISABLE_COPY_MOVE(TMenuItem)

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);

    int Count() const { return int(FItems.size()); }
    TMenuItem *Items(int index) const { return FItems.at(index); }
    int IndexOf(const TMenuItem *item) const;
    TMenuItem *Parent() const { return FParent; }
    void Add(TMenuItem *item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem *item);

    /// Raises OnClick, as choosing the item does.
    void Click();
    TNotifyEvent OnClick;

    QAction *Action() const { return FAction; }
    QMenu *Menu() const { return FMenu.get(); }
    /// Shows the sub-items in `container` (a menu bar) instead of a menu of its own.
    void SetContainer(QWidget *container);

private:
    void Remove(TMenuItem *item);
    QWidget *Container();
    void RefreshCheck();

    QString FCaption;
    bool FChecked = false;
    QList<TMenuItem *> FItems;
    TMenuItem *FParent = nullptr;
    QAction *FAction;
    std::unique_ptr<QMenu> FMenu;
    QWidget *FContainer = nullptr;
};
