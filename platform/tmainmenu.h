#pragma once

#include <QObject>

class QMenuBar;
class TMenuItem;

/// A window's main menu: its top-level items are the sub-items of Items().
class TMainMenu : public QObject
{
    Q_OBJECT

public:
    explicit TMainMenu(QObject *owner);
    Q_DISABLE_COPY_MOVE(TMainMenu)

    QObject *Owner() const { return parent(); }
    TMenuItem *Items() const { return FItems; }
    /// Shows the top-level items in `bar`.
    void AttachTo(QMenuBar *bar);

private:
    TMenuItem *FItems;
};
