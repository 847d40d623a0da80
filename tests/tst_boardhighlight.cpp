/*
 * Checks board highlight markers: how a title becomes a caption and a name stem, when markers
 * light, what they paint, which radio panel they accept and how they appear in the menu. Tests of
 * linking on a board place markers through BoardFixture, where markers with the same title and the
 * same type form a link group. Functions ending in _data supply rows, and Qt Test runs the
 * matching function once per row. Message boxes are answered by responder lambdas, which cleanup()
 * removes afterwards.
 */
#include "boardfixture.h"
#include "component.h"
#include "publishedproperties.h"
#include "testmain.h"

using namespace MessageBoxFlags;

class TestBoardHighlight : public QObject
{
    Q_OBJECT

private slots:
    void publishedDefaults_data();
    void publishedDefaults();
    // Qt Test runs this after each test function and data row. The responders capture local
    // variables by reference, so one left installed would use dead variables in the next test.
    void cleanup() { TApplication::SetMessageBoxResponder(nullptr); }
    void nameStems_data();
    void nameStems();
    void defaultsAndUnchangedSetters();
    void linkedHighlightsLightTogether();
    void enterWhileLitAndLeaveWhileUnlitDoNothing();
    void withoutPopupStaysLit();
    void radioPanelAssignment_data();
    void radioPanelAssignment();
    void refusalIsReportedOnlyInDesignState();
    void linkedPanelSyncIsAskedInDesignState();
    void clickWithoutPopupOnlyFiresOnClick();
    void paintCopiesTheStateImage_data();
    void paintCopiesTheStateImage();
    void popupActiveReachesEachLinkedOnce();
    void withoutBoardParentNoMenuAndNoLinks();
    void titleAfterFirstPaintReachesTheMenu_data();
    void titleAfterFirstPaintReachesTheMenu();
};

void TestBoardHighlight::publishedDefaults_data()
{
    // Pairs property names with the values expected from a newly built highlight. A default
    // changed in the class has to be changed here as well.
    PublishedRows(WithGraphicControlRows({
        {"CreatePopup", true},
        {"HighlightType", QVariant::fromValue(htSettings)},
        {"RadioPanel", QVariant::fromValue<TRadioPanel *>(nullptr)},
        {"Title", QString()},
    }));
}

void TestBoardHighlight::publishedDefaults()
{
    QWidget parent;
    const TBoardHighlight highlight(&parent);
    CheckPublished(highlight);
}

void TestBoardHighlight::nameStems_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("stem");
    // The caption only loses its ampersands. The stem also loses spaces and punctuation, because
    // it is used to build object names: "&IRQ Level" gives "IRQ Level" and then "IRQLevel".
    QTest::newRow("irq") << "&IRQ Level" << "IRQ Level" << "IRQLevel";
    QTest::newRow("io") << "&I/O" << "I/O" << "IO";
    QTest::newRow("input") << "I&nput" << "Input" << "Input";
    QTest::newRow("filters") << "Manual &Filter Selection Chs 0-15" << "Manual Filter Selection Chs 0-15"
                             << "ManualFilterSelectionChs015";
    QTest::newRow("base") << "&Base Address" << "Base Address" << "BaseAddress";
    // Menus usually show a doubled ampersand as a single one, but here both are removed.
    QTest::newRow("doubled ampersand goes") << "A&&B" << "AB" << "AB";
    QTest::newRow("identifier unchanged") << "_Calib9" << "_Calib9" << "_Calib9";
    // A stem may not start with a digit, so the leading "12" goes. Digits after a letter stay, as
    // in "ManualFilterSelectionChs015".
    QTest::newRow("leading digits dropped") << "12 Relays" << "12 Relays" << "Relays";
    // Only digits and a hyphen remain, so nothing can start a stem and it ends up empty, while the
    // caption keeps its text.
    QTest::newRow("no letter at all") << "1-2" << "1-2" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestBoardHighlight::nameStems()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QString, stem);
    TBoardHighlight highlight;
    highlight.SetTitle(title);
    QCOMPARE(highlight.CaptionText(), caption);
    QCOMPARE(highlight.NameStem(), stem);
}

void TestBoardHighlight::defaultsAndUnchangedSetters()
{
    TBoardHighlight highlight;
    QCOMPARE(highlight.size(), QSize(65, 65));
    QCOMPARE(highlight.HighlightType(), htSettings);
    QCOMPARE(highlight.MarkerColor(), QColor(255, 255, 0));
    QVERIFY(highlight.CreatePopup());
    QVERIFY(!highlight.Lit() && !highlight.Pinned() && !highlight.PopupActive());
    QCOMPARE(highlight.Popup(), nullptr);
    // The marker colour follows the type: yellow for htSettings, blue for htOptions.
    highlight.SetHighlightType(htOptions);
    QCOMPARE(highlight.MarkerColor(), QColor(0, 0, 255));
}

void TestBoardHighlight::linkedHighlightsLightTogether()
{
    BoardFixture screen;
    auto *first = screen.AddHighlight("First", "&Base Address", htSettings);
    auto *second = screen.AddHighlight("Second", "&Base Address", htSettings);
    auto *other = screen.AddHighlight("Other", "&Base Address", htOptions);
    for (auto *highlight : {first, second, other})
        highlight->SetCreatePopup(false);
    // Entering Second must light First too, as both share title and type. Other has the same title
    // but another type, which is enough to keep it out of the link group.
    second->MouseEnter(0);
    QVERIFY(first->Lit());
    QVERIFY(second->Lit());
    QVERIFY(!other->Lit());
}

void TestBoardHighlight::enterWhileLitAndLeaveWhileUnlitDoNothing()
{
    BoardFixture screen;
    auto *highlight = screen.AddHighlight("Marker", "&Base Address", htSettings);
    highlight->SetCreatePopup(false);
    // A leave on an unlit marker must not switch it on, and the second of the two enters below
    // must not switch it off again.
    highlight->MouseLeave(0);
    QVERIFY(!highlight->Lit());
    highlight->MouseEnter(0);
    highlight->MouseEnter(0);
    QVERIFY(highlight->Lit());
}

void TestBoardHighlight::withoutPopupStaysLit()
{
    BoardFixture screen;
    auto *highlight = screen.AddHighlight("Marker", "&I/O", htOptions);
    highlight->SetCreatePopup(false);
    highlight->MouseEnter(0);
    // With CreatePopup off, leaving does not clear the lit state, and no popup has been made on
    // the way.
    highlight->MouseLeave(0);
    QVERIFY(highlight->Lit());
    QCOMPARE(highlight->Popup(), nullptr);
}

void TestBoardHighlight::radioPanelAssignment_data()
{
    QTest::addColumn<QString>("otherTitle");
    QTest::addColumn<int>("otherType");
    QTest::addColumn<bool>("accepted");
    // Title and type here belong to Owner, which holds the panel. Marker is "&Base Address" with
    // htSettings and may share the panel only if both match; one difference is enough for a
    // refusal.
    QTest::newRow("used by a non-linked highlight") << "&IRQ Level" << int(htSettings) << false;
    QTest::newRow("same title, other type") << "&Base Address" << int(htOptions) << false;
    QTest::newRow("used by a linked highlight") << "&Base Address" << int(htSettings) << true;
}

void TestBoardHighlight::radioPanelAssignment()
{
    QFETCH(QString, otherTitle);
    QFETCH(int, otherType);
    QFETCH(bool, accepted);
    BoardFixture screen;
    auto *panel = screen.AddPanel("BasePanel", QRect(640, 424, 201, 121));
    // Marker starts with a panel of its own, so a refusal can be seen to keep the old panel
    // instead of clearing it.
    auto *old = screen.AddPanel("OldPanel", QRect(0, 0, 10, 10));
    screen.AddHighlight("Owner", otherTitle, THighlightType(otherType), panel);
    auto *highlight = screen.AddHighlight("Marker", "&Base Address", htSettings, old);
    int boxes = 0;
    // The comma expression counts the box and then answers IDOK. Nothing here is in design state,
    // so the count has to stay at zero.
    TApplication::SetMessageBoxResponder([&](const TMessageBoxRequest &) { return ++boxes, IDOK; });
    // Set directly and by name; a refusal outside design state is answered
    // and told to the host's developer.
    for (const bool byName : {false, true}) {
        // Puts the old panel back for both passes. Otherwise an accepted panel from the first pass
        // would already be in place and the second would prove nothing.
        QVERIFY(highlight->SetRadioPanel(old));
        // Qt Test fails the test if this exact warning does not arrive, so the call demands the
        // message as well as silencing it. One call covers one message, hence its place inside the
        // loop.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, "TBoardHighlight Marker: BasePanel has already been assigned to Owner.");
        // Both ways in must give the same answer: a refusal has to come back as false through
        // setProperty() just as it does from the setter.
        const bool taken = byName ? highlight->setProperty("RadioPanel", QVariant::fromValue(panel))
                                  : highlight->SetRadioPanel(panel);
        QCOMPARE(taken, accepted);
        QCOMPARE(highlight->RadioPanel(), accepted ? panel : old);
    }
    QCOMPARE(boxes, 0);
    // Null is accepted whichever panel the loop left behind, and it clears the assignment.
    highlight->SetRadioPanel(nullptr);
    QCOMPARE(highlight->RadioPanel(), nullptr);
}

void TestBoardHighlight::refusalIsReportedOnlyInDesignState()
{
    BoardFixture screen;
    auto *panel = screen.AddPanel("IRQPanel", QRect(0, 0, 10, 10));
    screen.AddHighlight("IRQBoardHighlight", "&IRQ Level", htSettings, panel);
    auto *highlight = screen.AddHighlight("Marker", "&Base Address", htSettings);
    QList<TMessageBoxRequest> boxes;
    TApplication::SetMessageBoxResponder([&](const TMessageBoxRequest &request) { return boxes << request, IDOK; });
    // Design state is set on the board, not on Marker, and the refusal by Marker must still be
    // reported in a message box.
    Component::SetDesigning(screen.board, true);
    QVERIFY(!highlight->SetRadioPanel(panel));
    QCOMPARE(highlight->RadioPanel(), nullptr);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("IRQPanel has already been assigned to IRQBoardHighlight."));
    // The mask keeps only the bits that choose the buttons, so an icon flag would not upset the
    // comparison.
    QCOMPARE(boxes[0].Flags & MB_TYPEMASK, MB_OK);
}

void TestBoardHighlight::linkedPanelSyncIsAskedInDesignState()
{
    BoardFixture screen;
    auto *panel = screen.AddPanel("BasePanel", QRect(0, 0, 10, 10));
    auto *first = screen.AddHighlight("First", "&Base Address", htSettings);
    auto *second = screen.AddHighlight("Second", "&Base Address", htSettings);
    QStringList questions;
    TApplication::SetMessageBoxResponder([&](const TMessageBoxRequest &request) {
        questions << request.Text;
        // Answers yes to a yes/no question and OK to other boxes, so the synchronisation is agreed
        // to.
        return (request.Flags & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    Component::SetDesigning(first, true);
    first->SetRadioPanel(panel);
    // Exactly one question is expected: passing the panel on to Second must not raise another one
    // in return.
    QCOMPARE(questions, QStringList{"First's RadioPanel property changed. Synchronize linked component Second?"});
    QCOMPARE(second->RadioPanel(), panel);
}

void TestBoardHighlight::clickWithoutPopupOnlyFiresOnClick()
{
    BoardFixture screen;
    // No radio panel is given, so a click has no popup to open. It must reach OnClick once and
    // leave both the pin and the menu check mark alone.
    auto *highlight = screen.AddHighlight("Marker", "&Base Address", htSettings);
    int clicks = 0;
    highlight->OnClick = [&](QObject *) { ++clicks; };
    QVERIFY(screen.Show());
    QTest::mouseClick(highlight, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QVERIFY(!highlight->Pinned());
    QVERIFY(!screen.Group("&Settings")->Items(0)->Checked());
}

void TestBoardHighlight::paintCopiesTheStateImage_data()
{
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("image");
    // Being lit and having an active popup count equally: neither gives dim, either one gives
    // medium, both together give bright.
    QTest::newRow("dim") << false << false << "dim";
    QTest::newRow("lit only") << true << false << "medium";
    QTest::newRow("active only") << false << true << "medium";
    QTest::newRow("both") << true << true << "bright";
}

void TestBoardHighlight::paintCopiesTheStateImage()
{
    QFETCH(bool, lit);
    QFETCH(bool, active);
    QFETCH(QString, image);
    BoardFixture screen;
    auto *highlight = screen.AddHighlight("Marker", "&Base Address", htSettings, nullptr, QRect(10, 10, 65, 65));
    highlight->SetCreatePopup(false);
    QVERIFY(screen.Show());
    if (lit)
        highlight->MouseEnter(0);
    // True as second argument carries the state to linked markers, as
    // popupActiveReachesEachLinkedOnce() shows. This board has a single marker, so false is
    // enough.
    highlight->SetPopupActive(active, false);
    // The format of a grabbed pixmap depends on the platform. RGB32 gives opaque pixel values that
    // can be compared directly.
    const QImage shown = highlight->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &expected = image == "dim"      ? highlight->DimBitmap()
                             : image == "medium" ? highlight->MediumBitmap()
                                                 : highlight->BrightBitmap();
    // The marker is 65 by 65, so (32, 32) is its centre and (60, 32) lies close to the right edge.
    QCOMPARE(shown.pixel(32, 32), expected.pixel(32, 32));
    QCOMPARE(shown.pixel(60, 32), expected.pixel(60, 32));
}

void TestBoardHighlight::popupActiveReachesEachLinkedOnce()
{
    BoardFixture screen;
    QList<TBoardHighlight *> linked;
    // Alternates the two kinds so that the link group is not already last. In creation order the
    // final three would be Linked1, Other2 and Linked2, and the check below would fail unless the
    // call reorders them.
    for (int i = 0; i < 3; ++i) {
        screen.AddHighlight(QString("Other%1").arg(i), "&I/O", htOptions);
        linked << screen.AddHighlight(QString("Linked%1").arg(i), "&Base Address", htSettings);
    }
    linked[1]->SetPopupActive(true, true);
    for (TBoardHighlight *highlight : linked)
        QVERIFY(highlight->PopupActive());
    // The link group now paints last.
    const QObjectList children = screen.board->children();
    // Qt paints later siblings over earlier ones, so the end of the child list is the top. Three
    // different markers found in three places also means that none is listed twice; their order
    // among themselves is left open.
    const QList<QObject *> lastThree = children.mid(children.size() - 3);
    for (TBoardHighlight *highlight : linked)
        QVERIFY(lastThree.contains(highlight));
    QVERIFY(!screen.board->findChild<TBoardHighlight *>("Other0")->PopupActive());
}

void TestBoardHighlight::withoutBoardParentNoMenuAndNoLinks()
{
    QWidget parent;
    parent.resize(200, 200);
    auto *first = new TBoardHighlight(&parent);
    auto *second = new TBoardHighlight(&parent);
    first->move(100, 20);
    // The default size is 65 by 65, so First ends at y 84 and the two markers do not overlap.
    second->move(100, 100);
    first->SetTitle("&Base Address");
    second->SetTitle("&Base Address");
    first->SetCreatePopup(false);
    second->SetCreatePopup(false);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Waits for the state images first, so that the missing menu is not merely a matter of
    // painting not having happened yet.
    QTRY_VERIFY(first->BitmapsReady());
    QCOMPARE(first->LinkedMenu(), nullptr);
    first->MouseEnter(0);
    QVERIFY(!second->Lit());
}

// First and Second are linked ("&Base Address"), Third stands alone.
void TestBoardHighlight::titleAfterFirstPaintReachesTheMenu_data()
{
    QTest::addColumn<QStringList>("renamed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    // The menu starts as "&Base Address", "&IRQ Level". Renaming Third replaces its entry, as no
    // other marker uses the old title.
    QTest::newRow("alone") << QStringList{"Third"} << "&Interrupt" << QStringList{"&Base Address", "&Interrupt"};
    // Second still uses "&Base Address", so that entry stays and the new title is added at the
    // end.
    QTest::newRow("leaves its link group") << QStringList{"First"} << "&Port"
                                           << QStringList{"&Base Address", "&IRQ Level", "&Port"};
    // After First is renamed the old entry is still needed by Second. Renaming Second removes it
    // and joins the "&Port" entry instead of adding another.
    QTest::newRow("the whole link group") << QStringList{"First", "Second"} << "&Port"
                                          << QStringList{"&IRQ Level", "&Port"};
    QTest::newRow("joins a link group") << QStringList{"Third"} << "&Base Address" << QStringList{"&Base Address"};
    QTest::newRow("emptied") << QStringList{"Third"} << "" << QStringList{"&Base Address"};
}

void TestBoardHighlight::titleAfterFirstPaintReachesTheMenu()
{
    QFETCH(QStringList, renamed);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    BoardFixture screen;
    screen.AddHighlight("First", "&Base Address", htSettings, screen.AddPanel("BasePanel", QRect(640, 424, 201, 121)));
    screen.AddHighlight("Second", "&Base Address", htSettings);
    screen.AddHighlight("Third", "&IRQ Level", htSettings, screen.AddPanel("IRQPanel", QRect(640, 300, 201, 121)));
    // Showing comes before renaming, so the titles change after the menu has been filled from the
    // old ones.
    QVERIFY(screen.Show());
    TBoardHighlight *last = nullptr;
    for (const QString &name : renamed) {
        last = screen.board->findChild<TBoardHighlight *>(name);
        last->SetTitle(title);
    }
    TMenuItem *group = screen.Group("&Settings");
    QCOMPARE(ItemCaptions(group), entries);
    // An empty title has no entry, so the lookup below would give index -1.
    if (title.isEmpty())
        return;
    // The entry opens the renamed marker's popup and carries its check mark.
    TMenuItem *entry = group->Items(int(entries.indexOf(title)));
    // The entry's object name must follow the new title too: for "&Port" it has to begin with
    // "Port".
    QVERIFY2(entry->objectName().startsWith(TBoardHighlight::MakeNameStem(title)), qPrintable(entry->objectName()));
    entry->Click();
    // In the row for the whole link group this is Second, which was added without a panel, so the
    // pinned state must hold for it as well as for First.
    QTRY_VERIFY(last->PopupPinned());
    QVERIFY(entry->Checked());
}

SETUP_TEST_MAIN(TestBoardHighlight)
#include "tst_boardhighlight.moc"
