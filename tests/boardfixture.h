/*
 * Builds a main window with a menu bar and a board image, so that a test can hang highlights and
 * panels on it and wait until they have painted. The constructor fills the menu before it creates
 * the board and hands the menu over. A test then adds a panel, passes it to the highlight that is
 * to show it, and calls Show last, because Show waits only for highlights that exist by then. The
 * menu can be read back at any time as a list of captions or as one group found by its caption.
 */
#pragma once

#include "boardhighlight.h"
#include "boardimage.h"
#include "radiopanel.h"
#include "tmainmenu.h"
#include "tmenuitem.h"

#include <QMainWindow>
#include <QTest>

inline QStringList ItemCaptions(const TMenuItem *item)
{
    QStringList captions;
    for (int i = 0; i < item->Count(); ++i)
        captions << item->Items(i)->Caption();
    return captions;
}

// A small card screen: a main window with File and Help menus, a board image
// at its layout place and whatever highlights and panels a test adds.
struct BoardFixture
{
    // Stays ahead of menu, whose initializer passes the window's address on: members are
    // constructed in the order of their declaration.
    QMainWindow window;
    QWidget *client = new QWidget;
    TMainMenu *menu = new TMainMenu(&window);
    TBoardImage *board = nullptr;

    explicit BoardFixture(const QStringList &topLevel = {"&File", "&Help"})
    {
        window.setCentralWidget(client);
        menu->AttachTo(window.menuBar());
        for (const QString &caption : topLevel)
            AddMenu(caption);
        board = new TBoardImage(client);
        board->setGeometry(195, 53, 433, 400);
        board->SetAutoSize(false);
        board->SetCenterOnForm(false);
        board->SetMenu(menu);
        window.resize(879, 635);
    }

    TMenuItem *AddMenu(const QString &caption)
    {
        auto *item = new TMenuItem(&window);
        item->SetCaption(caption);
        menu->Items()->Add(item);
        return item;
    }

    TRadioPanel *AddPanel(const QString &name, const QRect &bounds, const QStringList &lines = {})
    {
        auto *panel = new TRadioPanel(client);
        panel->setObjectName(name);
        panel->setGeometry(bounds);
        panel->SetLines(lines);
        return panel;
    }

    TBoardHighlight *AddHighlight(const QString &name, const QString &title, THighlightType type,
                                  TRadioPanel *panel = nullptr, const QRect &bounds = QRect(64, 248, 97, 33))
    {
        auto *highlight = new TBoardHighlight(board);
        highlight->setObjectName(name);
        highlight->setGeometry(bounds);
        highlight->SetHighlightType(type);
        highlight->SetTitle(title);
        highlight->SetRadioPanel(panel);
        return highlight;
    }

    // Shows the window and waits for every highlight's first paint.
    bool Show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        const auto highlights = board->findChildren<TBoardHighlight *>();
        // Every highlight gets a wait of its own with Qt Test's default limit of five seconds, so
        // three that never paint do not add up: the first one already ends the call with false.
        for (TBoardHighlight *highlight : highlights) {
            if (!QTest::qWaitFor([&] { return highlight->BitmapsReady(); }))
                return false;
        }
        return true;
    }

    QStringList BarCaptions() const { return ItemCaptions(menu->Items()); }

    TMenuItem *Group(const QString &caption) const
    {
        // Looks at the top level only and compares whole captions; the first match wins, and a
        // caption that is not there gives null.
        for (int i = 0; i < menu->Items()->Count(); ++i) {
            if (menu->Items()->Items(i)->Caption() == caption)
                return menu->Items()->Items(i);
        }
        return nullptr;
    }
};
