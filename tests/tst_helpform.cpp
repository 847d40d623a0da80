/*
 * Checks the Help window, THelpForm: the instructions page, the layout and its scaling, and what
 * happens when the window opens and closes. Page tests pass the text from InstructionsRtf through
 * SetDocument into HelpRich and read it back with Paragraphs and FormatOf. For the Start button,
 * Host builds a main window from a layout string, with RecordingBoardImage objects that note the
 * highlight message instead of acting on it. Tests that type keys or follow the focus first wait
 * until the right window is active, since activation arrives with a delay.
 */
#include "boardimage.h"
#include "helpform.h"
#include "showfirsthighlightevent.h"
#include "tbutton.h"
#include "testmain.h"

#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

// A board image that records the message instead of acting on it; the Help
// window finds board images and their descendants by class name.
class RecordingBoardImage : public TBoardImage
{
    Q_OBJECT

public:
    using TBoardImage::TBoardImage;

    int Received = 0;
    // Both values start at 1 because the message is expected to carry zeros: a 0 found later must
    // have come from the message.
    quintptr WParam = 1;
    qintptr LParam = 1;
    // Starts as true because the test expects false, so the value counts only once a message has
    // been received.
    bool HelpVisibleOnReceipt = true;
    // Set by Host after construction. While it is null, HelpVisibleOnReceipt is recorded as false.
    QWidget *Help = nullptr;

protected:
    // Catches the highlight message before TBoardImage sees it, so no highlighting starts in the
    // tests; other events go on to the base class.
    bool event(QEvent *event) override
    {
        if (event->type() != TShowFirstHighlightEvent::WM_SHOWFIRSTHIGHLIGHT)
            return TBoardImage::event(event);
        // The cast relies on the type check above, as QEvent itself does not carry WParam and
        // LParam.
        const auto *message = static_cast<TShowFirstHighlightEvent *>(event);
        ++Received;
        WParam = message->WParam;
        LParam = message->LParam;
        HelpVisibleOnReceipt = Help && Help->isVisible();
        return true;
    }
};

// Has its own Q_OBJECT and so a class name of its own, which makes the Help window's search go
// through the ancestors' names to recognise it.
class TDerivedBoardImage : public RecordingBoardImage
{
    Q_OBJECT

public:
    using RecordingBoardImage::RecordingBoardImage;
};

namespace {

const QString Quenlor = QStringLiteral("QUENLOR");
const QString Card = QStringLiteral("DQ-8800-RL");

// Returns the texts of the document's blocks in order, without the empty ones, so blank lines used
// for spacing do not shift the indexes and counts in the tests.
QStringList Paragraphs(const QTextDocument *document)
{
    QStringList paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            paragraphs << block.text();
    }
    return paragraphs;
}

// The character format inside the first occurrence of `text`.
QTextCharFormat FormatOf(const QTextDocument *document, const QString &text)
{
    // A text that is not found gives a default format, whose point size is 0, and no failure at
    // this point.
    const QTextCursor found = document->find(text);
    if (found.isNull())
        return {};
    // QTextCursor takes a non-const document; the cursor is used for reading only.
    QTextCursor inside(const_cast<QTextDocument *>(document));
    // charFormat describes the character before the cursor. One step past the start therefore
    // gives the first character found, while the start itself could give the format of the text
    // before it.
    inside.setPosition(found.selectionStart() + 1);
    return inside.charFormat();
}

// A main window whose client area holds the controls named in `layout`:
// B a board image, D a derived board image, W another control, P a panel
// holding a board image.
struct Host
{
    explicit Host(const QString &layout)
    {
        // The loop below parents its controls to the central widget, so this has to come first.
        window.setCentralWidget(new QWidget);
        help = new THelpForm(&window);
        // Controls are created in the order of the letters. `boards` counts board images alone,
        // including those in panels: in "PB" the one in the panel is 0 and the direct one is 1,
        // while in "WB" the only board is 0.
        for (const QChar kind : layout) {
            QWidget *client = window.centralWidget();
            if (kind == u'B')
                boards << new RecordingBoardImage(client);
            else if (kind == u'D')
                boards << new TDerivedBoardImage(client);
            else if (kind == u'W')
                new QWidget(client);
            else if (kind == u'P')
                boards << new RecordingBoardImage(new QWidget(client));
        }
        for (RecordingBoardImage *board : std::as_const(boards))
            board->Help = help;
    }

    // Owns the Help window and the controls through Qt's parent links, so the pointers below are
    // valid as long as the Host.
    QMainWindow window;
    THelpForm *help;
    QList<RecordingBoardImage *> boards;
};

} // namespace

class TestHelpForm : public QObject
{
    Q_OBJECT

private slots:
    void pageForThisUtility();
    void optionalParagraphs_data();
    void optionalParagraphs();
    void namesCannotBreakThePage_data();
    void namesCannotBreakThePage();
    void windowAndLayout();
    void pageBackgroundIsLightGrey();
    void scaledClientSize_data();
    void scaledClientSize();
    void controlsFollowTheScaledSize();
    void startFindsTheFirstBoardImage_data();
    void startFindsTheFirstBoardImage();
    void startEnterEscAndCloseBoxHide_data();
    void startEnterEscAndCloseBoxHide();
    void startHasTheFocusAtEveryOpening();
    void centredOnTheMainWindowAtEveryOpening();
    void preparedWhileHidden();
};

void TestHelpForm::pageForThisUtility()
{
    THelpForm form(nullptr);
    // The last two flags, multi-port and card list, are off, which leaves the six paragraphs that
    // appear on each page.
    form.SetDocument(THelpForm::InstructionsRtf(Quenlor, Card, true, false, false));
    const QTextDocument *page = form.HelpRich->document();
    const QStringList paragraphs = Paragraphs(page);
    QCOMPARE(paragraphs.size(), 6);
    QCOMPARE(paragraphs[0], QStringLiteral("QUENLOR DQ-8800-RL Series Settings Program"));
    QVERIFY(paragraphs[1].startsWith("This program will help you configure"));
    QVERIFY(paragraphs[2].startsWith("Yellow circles provide information"));
    QVERIFY(paragraphs[3].startsWith("Blue circles are informational only."));
    QVERIFY(paragraphs[4].startsWith("Red circles handle calibration"));
    QVERIFY(paragraphs[4].endsWith("then perform the calibration circles."));
    QVERIFY(paragraphs[5].startsWith("Mouse over the highlight circles"));
    QVERIFY(paragraphs[5].endsWith("at the same time as you desire."));
    const QTextCharFormat title = FormatOf(page, "Settings Program");
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QCOMPARE(title.fontPointSize(), 16.0);
    const QTextCharFormat body = FormatOf(page, "This program");
    QCOMPARE(body.fontWeight(), int(QFont::Normal));
    QCOMPARE(body.fontPointSize(), 12.0);
    QCOMPARE(body.foreground().color(), QColor(64, 64, 64));
    QCOMPARE(FormatOf(page, "Yellow circles").foreground().color(), QColor(255, 255, 64));
    QCOMPARE(FormatOf(page, "Yellow circles").fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatOf(page, "Blue circles").foreground().color(), QColor(64, 64, 255));
    QCOMPARE(FormatOf(page, "Red circles").foreground().color(), QColor(255, 64, 64));
    // The colours also mark words within running text. There the red "calibration circles" keeps
    // the normal weight, unlike the bold words that open a paragraph.
    QCOMPARE(FormatOf(page, "features, and").foreground().color(), QColor(64, 64, 255));
    const QTextCharFormat calibration = FormatOf(page, "calibration circles");
    QCOMPARE(calibration.foreground().color(), QColor(255, 64, 64));
    QCOMPARE(calibration.fontWeight(), int(QFont::Normal));
}

void TestHelpForm::optionalParagraphs_data()
{
    QTest::addColumn<bool>("multiPort");
    QTest::addColumn<bool>("cardList");
    QTest::addColumn<QStringList>("tail");
    const QString note = QStringLiteral("Note: Make sure to set the jumpers for each option group \u2014 the "
                                        "configuration options for each port are handled identically; this program "
                                        "only shows the setup once, but you need to perform this setup for each "
                                        "group of options on your device.");
    const QString cards = QStringLiteral("To see a list of DQ-8800-RL cards installed, click \"Display DQ-8800-RL "
                                         "Cards Installed\" under the File menu.");
    QTest::newRow("neither") << false << false << QStringList{};
    QTest::newRow("multi-port") << true << false << QStringList{note};
    QTest::newRow("card list") << false << true << QStringList{cards};
    // With both options on, the note about ports comes before the one about the card list.
    QTest::newRow("both") << true << true << QStringList{note, cards};
}

void TestHelpForm::optionalParagraphs()
{
    QFETCH(bool, multiPort);
    QFETCH(bool, cardList);
    QFETCH(QStringList, tail);
    THelpForm form(nullptr);
    form.SetDocument(THelpForm::InstructionsRtf(Quenlor, Card, true, multiPort, cardList));
    const QStringList paragraphs = Paragraphs(form.HelpRich->document());
    // The optional paragraphs follow the six fixed ones, so "both" gives 6 + 2 = 8.
    QCOMPARE(paragraphs.size(), 6 + tail.size());
    QVERIFY(paragraphs[5].startsWith("Mouse over the highlight circles"));
    QCOMPARE(paragraphs.mid(6), tail);
    // The bold 16 point format must end with "Note:"; the words right after it are back at normal
    // weight.
    if (multiPort) {
        const QTextCharFormat lead = FormatOf(form.HelpRich->document(), "Note:");
        QCOMPARE(lead.fontWeight(), int(QFont::Bold));
        QCOMPARE(lead.fontPointSize(), 16.0);
        QCOMPARE(FormatOf(form.HelpRich->document(), "Make sure").fontWeight(), int(QFont::Normal));
    }
}

void TestHelpForm::namesCannotBreakThePage_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("card");
    // Braces and backslashes are RTF syntax. Taken as such, \b0 would end the bold, \fs8 would set
    // 4 point text, as RTF counts in half points, and \par would split the title in two.
    QTest::newRow("braces and control words") << QStringLiteral("Q}\\b0\\fs8{") << QStringLiteral("C\\par X");
    // Taken as syntax, the closing braces would end the document early, and {\* opens a group that
    // a reader skips when it does not know the word that follows.
    QTest::newRow("closing the document") << QStringLiteral("}}}") << QStringLiteral("{\\*\\x");
    QTest::newRow("accented") << QStringLiteral("M\u00fcller & S\u00f6hne") << QStringLiteral("\u00c9-1");
}

void TestHelpForm::namesCannotBreakThePage()
{
    QFETCH(QString, company);
    QFETCH(QString, card);
    THelpForm form(nullptr);
    form.SetDocument(THelpForm::InstructionsRtf(company, card, false, false, true));
    const QTextDocument *page = form.HelpRich->document();
    const QStringList paragraphs = Paragraphs(page);
    // Six fixed paragraphs and the card list one. A name taken as RTF syntax could split a
    // paragraph or swallow the rest of the page and change the count.
    QCOMPARE(paragraphs.size(), 7);
    QCOMPARE(paragraphs[0], company + " " + card + " Settings Program");
    QCOMPARE(paragraphs[6], "To see a list of " + card + " cards installed, click \"Display " + card
                                + " Cards Installed\" under the File menu.");
    // The format right after the names shows whether they changed the size or the weight; the body
    // text checked below shows whether anything leaked out of the title.
    const QTextCharFormat title = FormatOf(page, "Settings Program");
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QCOMPARE(title.fontPointSize(), 16.0);
    QCOMPARE(FormatOf(page, "This program").fontPointSize(), 12.0);
}

void TestHelpForm::windowAndLayout()
{
    // The offscreen screen is no wider than 800, which leaves the size unscaled.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().width() <= 800);
    QMainWindow owner;
    THelpForm form(&owner);
    QCOMPARE(form.objectName(), QStringLiteral("HelpForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Instructions for Settings utility"));
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(form.isWindow());
    // A dialog names its parent to the window manager: kept above it on tiling desktops too.
    QCOMPARE(form.windowType(), Qt::Dialog);
    QCOMPARE(form.parentWidget(), &owner);
    QVERIFY(!form.isVisible());
    // The unscaled client size; the positions below are measured against it.
    QCOMPARE(form.size(), QSize(305, 138));

    QCOMPARE(form.HelpLabel->objectName(), QStringLiteral("HelpLabel"));
    QCOMPARE(form.HelpLabel->text(), QStringLiteral("How to use this program"));
    QCOMPARE(form.HelpLabel->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(form.HelpLabel->font().pixelSize(), 16); // 12 points at 96 dots per inch
    QVERIFY(form.HelpLabel->font().bold());
    QVERIFY(form.HelpLabel->alignment() & Qt::AlignHCenter);
    QCOMPARE(form.HelpLabel->pos(), QPoint(0, 0));
    QCOMPARE(form.HelpLabel->width(), 305);
    // The page starts at y = 24, so a taller label would overlap it.
    QVERIFY(form.HelpLabel->height() > 0 && form.HelpLabel->height() <= 24);

    QCOMPARE(form.HelpRich->objectName(), QStringLiteral("HelpRich"));
    // The page ends at 24 + 73 = 97, which leaves 8 pixels above the button at 105.
    QCOMPARE(form.HelpRich->geometry(), QRect(0, 24, 305, 73));
    QVERIFY(form.HelpRich->isReadOnly());
    QCOMPARE(form.HelpRich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form.HelpRich->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QCOMPARE(form.StartButton->objectName(), QStringLiteral("StartButton"));
    QCOMPARE(form.StartButton->text(), QStringLiteral("Start"));
    // Centred, as (305 - 173) / 2 = 66, and ending at 105 + 25 = 130, 8 pixels above the bottom
    // edge.
    QCOMPARE(form.StartButton->geometry(), QRect(66, 105, 173, 25));
    // Default and Cancel together make Enter and Esc both press Start;
    // startEnterEscAndCloseBoxHide tries the keys.
    QVERIFY(form.StartButton->Default());
    QVERIFY(form.StartButton->Cancel());
}

void TestHelpForm::pageBackgroundIsLightGrey()
{
    THelpForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Grabs the viewport alone, without the frame and the scroll bars around it.
    const QImage page = form.HelpRich->viewport()->grab().toImage();
    // Bottom left: below the (empty) text, clear of the scroll bar.
    QCOMPARE(QColor(page.pixel(2, page.height() - 3)), QColor(0xDD, 0xDD, 0xDD));
}

void TestHelpForm::scaledClientSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("expected");
    // The expected sizes fit a factor of width / 800 or height / 450, whichever is smaller, but at
    // least 1. Here it is 1024 / 800 = 1.28: 305 * 1.28 = 390.4 gives 390, and 138 * 1.28 = 176.64
    // gives 177.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(390, 177);
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(305, 138);
    QTest::newRow("smaller") << QSize(640, 480) << QSize(305, 138);
    // 700 / 800 is below 1, and the window does not shrink below its design size, however tall the
    // screen.
    QTest::newRow("narrow but tall") << QSize(700, 1200) << QSize(305, 138);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(732, 331);
    // 600 / 450 = 1.333 is less than 3000 / 800 = 3.75, so the width becomes 406.67, rounded to
    // 407, and the height 184.
    QTest::newRow("height decides") << QSize(3000, 600) << QSize(407, 184);
    // f = 1.25: 172.5 rounds to the even 172.
    QTest::newRow("half to even") << QSize(1000, 768) << QSize(381, 172);
}

void TestHelpForm::scaledClientSize()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, expected);
    QCOMPARE(THelpForm::ScaledClientSize(QSize(305, 138), screen), expected);
}

void TestHelpForm::controlsFollowTheScaledSize()
{
    THelpForm form(nullptr);
    form.SetClientSize(390, 177);
    // The page takes up all the added height: 177 - 138 = 39, and 73 + 39 = 112. Its top stays at
    // 24.
    QCOMPARE(form.HelpRich->geometry(), QRect(0, 24, 390, 112));
    QCOMPARE(form.HelpLabel->width(), 390);
    // 8 pixels below the button, as before; still in the middle.
    QCOMPARE(form.StartButton->geometry().bottom(), 177 - 8 - 1);
    // The button keeps its size when the window grows. An exact middle would be at x = (390 - 173)
    // / 2 = 108.5, hence the tolerance of one pixel below.
    QCOMPARE(form.StartButton->size(), QSize(173, 25));
    QVERIFY(qAbs(form.StartButton->geometry().center().x() - 195) <= 1);
}

void TestHelpForm::startFindsTheFirstBoardImage_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("receiver"); // index into the created board images, -1: none
    QTest::newRow("first of two") << "BB" << 0;
    QTest::newRow("after another control") << "WB" << 0;
    QTest::newRow("derived class") << "WD" << 0;
    // The search covers the direct children of the client area and does not look into panels.
    QTest::newRow("inside a panel is not found") << "P" << -1;
    QTest::newRow("in a panel, then direct") << "PB" << 1;
    QTest::newRow("no board image") << "W" << -1;
}

void TestHelpForm::startFindsTheFirstBoardImage()
{
    QFETCH(QString, layout);
    QFETCH(int, receiver);
    Host host(layout);
    host.help->show();
    host.help->StartButton->click();
    // Checked straight after the click without polling: the hiding and the message both have to
    // happen within the click itself.
    QVERIFY(!host.help->isVisible());
    for (int i = 0; i < host.boards.size(); ++i) {
        const RecordingBoardImage *board = host.boards[i];
        // The other boards must have received nothing, so a message sent to all of them would fail
        // here.
        QCOMPARE(board->Received, i == receiver ? 1 : 0);
        if (i == receiver) {
            QCOMPARE(board->WParam, quintptr(0));
            QCOMPARE(board->LParam, qintptr(0));
            // The Help window has to be hidden before the message goes out, not after it.
            QVERIFY(!board->HelpVisibleOnReceipt);
        }
    }
}

void TestHelpForm::startEnterEscAndCloseBoxHide_data()
{
    QTest::addColumn<int>("key"); // 0: the close box
    QTest::addColumn<int>("messages");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 1;
    QTest::newRow("Space on Start") << int(Qt::Key_Space) << 1;
    // Closing by the box hides the window like the keys do, but no highlight message is sent.
    QTest::newRow("close box") << 0 << 0;
}

void TestHelpForm::startEnterEscAndCloseBoxHide()
{
    QFETCH(int, key);
    QFETCH(int, messages);
    Host host(QStringLiteral("B"));
    host.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    // A QPointer becomes null when its object is deleted, so the check at the end proves that the
    // window was hidden and not destroyed.
    const QPointer<THelpForm> help = host.help;
    help->show();
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QTRY_COMPARE(QApplication::focusWidget(), help->StartButton);
    // Typed where the user types: on Start, which must not see a key twice.
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        help->close();
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(help);
    // Exactly one message for each key: if both the button and the form acted on the same key, the
    // count would be 2.
    QCOMPARE(host.boards[0]->Received, messages);
}

void TestHelpForm::startHasTheFocusAtEveryOpening()
{
    Host host(QString{});
    host.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    THelpForm &form = *host.help;
    form.show();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTRY_COMPARE(QApplication::focusWidget(), form.StartButton);
    // Moves the focus off Start, so that finding it there again is the work of the second opening
    // and not a leftover from the first.
    form.HelpRich->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.HelpRich);
    form.hide();
    // As a window manager would, on hiding the active window.
    host.window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &host.window);
    form.show();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTRY_COMPARE(QApplication::focusWidget(), form.StartButton);
}

void TestHelpForm::centredOnTheMainWindowAtEveryOpening()
{
    QMainWindow owner;
    owner.setGeometry(40, 60, 600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    THelpForm form(&owner);
    // Two places, so that a position worked out once and kept would fail in the second round.
    for (const QPoint &place : {QPoint(40, 60), QPoint(150, 120)}) {
        owner.move(place);
        // A window system may apply a move with a delay, so the new position is awaited before the
        // Help window opens on it.
        QTRY_COMPARE(owner.pos(), place);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint offset = form.frameGeometry().center() - owner.frameGeometry().center();
        // Rounding the centres of the two frames can put them slightly apart; the sum of both
        // distances may be 2 pixels at most.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
        form.hide();
    }
}

void TestHelpForm::preparedWhileHidden()
{
    THelpForm form(nullptr);
    form.SetDocument(THelpForm::InstructionsRtf(Quenlor, Card, true, false, false));
    const QRect geometry = form.geometry();
    // The page must not be laid out at this width beforehand, or the check after PrepareShowing
    // would prove nothing.
    QVERIFY(form.HelpRich->document()->textWidth() != form.HelpRich->viewport()->width());
    form.PrepareShowing();
    QVERIFY(form.isHidden());
    QCOMPARE(form.geometry(), geometry);
    // Laid out at the page's own width: the showing has nothing left to lay out.
    QCOMPARE(form.HelpRich->document()->textWidth(), qreal(form.HelpRich->viewport()->width()));
}

SETUP_TEST_MAIN(TestHelpForm)
#include "tst_helpform.moc"
