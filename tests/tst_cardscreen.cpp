/*
 * Builds the program's main form and checks the screen as a user meets it: menus, markers, popups,
 * address jumpers, the Help window's start button and the board photograph. Tests of the live
 * screen go through Start, which waits for the marker bitmaps and the Help form. The photograph
 * tests call the decoder directly or draw the board without showing a window. Popups borrow their
 * panels from the main form, so the tests look for controls in the popup once it is open.
 */
#include "boardfixture.h"
#include "helpform.h"
#include "mainformfixture.h"
#include "popupform.h"
#include "setupsupporter.h"
#include "tbutton.h"
#include "tedit.h"
#include "template.h"
#include "testmain.h"
#include "tlabel.h"
#include "tmainmenu.h"
#include "tmenuitem.h"
#include "twojumper.h"

#include <QAction>
#include <QPainter>
#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QStyleOptionButton>

#include <future>

namespace {

// Width the control gives its caption, or -1 for a control without one.
int CaptionRoom(const QWidget *control)
{
    QStyleOptionButton option;
    // Copies size, font and state from the control, from which the style works out the area left
    // for the caption beside the indicator or inside the button's frame.
    option.initFrom(control);
    if (auto *check = qobject_cast<const QCheckBox *>(control)) {
        option.text = check->text();
        return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control).width();
    }
    if (qobject_cast<const QPushButton *>(control))
        return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control).width();
    // The margin is taken off on both sides: 18 pixels of contents with a margin of 1 leave 16 for
    // the text.
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect().width() - 2 * label->margin();
    return -1;
}

QString CaptionOf(const QWidget *control)
{
    // The ampersand marks the shortcut key and takes no width of its own, so it is dropped before
    // measuring. text() returns a copy, so the button keeps its caption.
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().remove('&');
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    // Controls without a caption give an empty string, which the caller skips, just as it skips a
    // room of -1.
    return QString();
}

// Closed state of BaseJumper3 to BaseJumper9 as a string of C and O.
QString AddressJumpers(const TMainForm &form)
{
    // The leftmost letter is address line A3 and the last one A9. An open jumper stands for a 1:
    // address 300 hex has bits 8 and 9 set, which gives CCCCCOO. The search covers all
    // descendants, so it works before and after the panel moves into its popup.
    QString pattern;
    for (int k = 3; k <= 9; ++k)
        pattern += form.findChild<TTwoJumper *>(QString("BaseJumper%1").arg(k))->Closed() ? 'C' : 'O';
    return pattern;
}

// Whether the board held the photograph when it was first painted; installed
// after the form's own filter, it sees each paint before the form does.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(TBoardImage *board)
        : FBoard(board)
    {
        board->installEventFilter(this);
    }

    bool Painted = false;
    bool HadPhotograph = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first paint counts. Later ones must not overwrite the answer, because the
        // photograph could have arrived in the meantime.
        if (watched == FBoard && event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            HadPhotograph = FBoard->Picture()->HasGraphic();
        }
        // False lets the paint go on to the form's filter and the board, so watching doesn't
        // change what is drawn.
        return false;
    }

private:
    // Not owned. The watcher is declared after the form in its test and is therefore destroyed
    // first.
    TBoardImage *FBoard;
};

} // namespace

// The program's own screen, end to end: layout, board, popups, menus, Help.
class TestCardScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuBarOfTheRunningProgram();
    void noPanelShowsOnTheMainWindow();
    void basePopupShowsTheStartingAddress();
    void typingInThePopupMovesTheJumpers();
    void helpStartOpensBaseAddressPinned();
    void markersAreYellowAndBlue();
    void photographDecodedAtTheSizeShown_data();
    void photographDecodedAtTheSizeShown();
    void photographCloseToTheFullDecode();
    void photographInTheShownWindowsFirstPaint();
    void photographDecodedOnAnotherThread();
    void unreadablePhotograph();
    void markerImagesHoldWhatTheBoardShows();
    void captionsFitTheirControlsInThePopups();

private:
    [[nodiscard]] bool Start(TMainForm &form);
};

// Answers a box with OK so that no modal window can hold up the tests. The warning puts its text
// in the test output.
void TestCardScreen::init()
{
    TApplication::SetMessageBoxResponder([](const TMessageBoxRequest &request) {
        qWarning("unexpected box: %s", qPrintable(request.Text));
        return MessageBoxFlags::IDOK;
    });
}

// Runs when the test's local form has already been destroyed, so it must not reach for the form
// itself.
void TestCardScreen::cleanup()
{
    ForgetMainForm();
}

// True once the base address marker has its bitmaps and the Help form exists. That form need not
// be visible yet, so a test that clicks in it has to wait for that separately.
bool TestCardScreen::Start(TMainForm &form)
{
    return StartMainForm(form, [&] { return form.BaseBoardHighlight->BitmapsReady() && form.SetSup->HelpForm(); });
}

void TestCardScreen::menuBarOfTheRunningProgram()
{
    TMainForm form;
    QVERIFY(Start(form));
    const TMenuItem *bar = form.MainMenu1->Items();
    QCOMPARE(ItemCaptions(bar), (QStringList{"&File", "&Settings", "&Options", "&Help"}));
    // Items counts from 0 in the order of the bar, so 1 is the Settings menu and 2 the Options
    // menu.
    QCOMPARE(ItemCaptions(bar->Items(1)), (QStringList{"&IRQ Level", "Manual &Filter Selection Chs 0-15",
                                                       "Manual &Filter Selection Chs 16-31", "&Base Address"}));
    QCOMPARE(ItemCaptions(bar->Items(2)), (QStringList{"&I/O", "I&nput"}));
    QCOMPARE(ItemCaptions(form.File1),
             (QStringList{"&Print Jumper Sheet...", "&Save Jumper Sheet as PDF...", "-", "E&xit"}));
    // Captions say nothing of object names, and findChild goes by the names, so these are checked
    // on their own.
    const QStringList names{
        "Settings1",    "Options1", "IRQLevel1", "ManualFilterSelectionChs0151", "ManualFilterSelectionChs16311",
        "BaseAddress1", "IO1",      "Input1"};
    for (const QString &name : names)
        QVERIFY2(form.findChild<TMenuItem *>(name), qPrintable(name));
}

void TestCardScreen::noPanelShowsOnTheMainWindow()
{
    TMainForm form;
    QVERIFY(Start(form));
    // Before any popup has been opened all six panels are still children of the central widget,
    // which is why they have to be hidden there one by one.
    const auto panels = form.centralWidget()->findChildren<TRadioPanel *>();
    QCOMPARE(panels.size(), 6);
    for (const TRadioPanel *panel : panels)
        QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
    QVERIFY(form.BoardImage1->isVisible());
    // These are the dimensions of the photograph's file, whatever size it was decoded at for the
    // board.
    QCOMPARE(form.BoardImage1->Picture()->Width(), 600);
    QCOMPARE(form.BoardImage1->Picture()->Height(), 554);
}

void TestCardScreen::basePopupShowsTheStartingAddress()
{
    TMainForm form;
    QVERIFY(Start(form));
    // The popup opens within this call, so it can be checked at once without waiting.
    form.BaseBoardHighlight->MouseEnter(0);
    TPopupForm *popup = form.BaseBoardHighlight->Popup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->windowTitle(), QStringLiteral("Base Address"));
    // The popup doesn't hold a copy: the form's own panel is moved into it, and BaseEdit and the
    // jumpers come along.
    QCOMPARE(form.BasePanel->parent(), popup);
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("300"));
    QCOMPARE(AddressJumpers(form), QStringLiteral("CCCCCOO"));
    // No feedback, because the jumpers can express 300 hex exactly.
    QCOMPARE(form.BaseLabelFeedback->text(), QString());
    QStringList labels;
    // The first two names don't follow the pattern of the others. The order here is that of the
    // address lines, from A3 up.
    for (const char *name : {"Label2", "Label1", "BaseLabel5", "BaseLabel6", "BaseLabel7", "BaseLabel8", "BaseLabel9"})
        labels << popup->findChild<TLabel *>(name)->text();
    QCOMPARE(labels, (QStringList{"A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
}

void TestCardScreen::typingInThePopupMovesTheJumpers()
{
    TMainForm form;
    QVERIFY(Start(form));
    form.BaseBoardHighlight->MenuItemClick(nullptr);
    TPopupForm *popup = form.BaseBoardHighlight->Popup();
    // The window system activates a window in its own time, and the edit can't take the keyboard
    // focus before that.
    QTRY_VERIFY(popup->isActiveWindow());
    form.BaseEdit->setFocus();
    form.BaseEdit->selectAll();
    QTest::keyClicks(form.BaseEdit, "2a0");
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("2A0"));
    // 2A0 hex is 10 1010 0000 in binary. Bits 5, 7 and 9 are set, so the third, fifth and seventh
    // of the jumpers A3 to A9 are open.
    QCOMPARE(AddressJumpers(form), QStringLiteral("CCOCOCO"));
    // Makes the text 2A07. Of that value the jumpers A3 to A9 can express just bits 3 to 9, and
    // bit 9 is the one of these that is set, so the address in effect is 200 hex.
    QTest::keyClicks(form.BaseEdit, "7");
    QCOMPARE(form.BaseLabelFeedback->text(), QStringLiteral("Actual: 200"));
    // The window comes back as the user left it.
    popup->findChild<TButton *>("DoneButton")->click();
    QVERIFY(!popup->isVisible());
    form.BaseBoardHighlight->MouseEnter(0);
    // Opening it again gives the same window object, and the text the user typed is kept, even
    // though the jumpers can't express it.
    QCOMPARE(form.BaseBoardHighlight->Popup(), popup);
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("2A07"));
}

void TestCardScreen::helpStartOpensBaseAddressPinned()
{
    TMainForm form;
    QVERIFY(Start(form));
    THelpForm *help = form.SetSup->HelpForm();
    // The Help window is shown by a later tick, so Start can return before it is visible.
    QTRY_VERIFY(help->isVisible());
    help->StartButton->click();
    QVERIFY(!help->isVisible());
    TPopupForm *popup = form.BaseBoardHighlight->Popup();
    QVERIFY(popup && popup->isVisible());
    // Opened from the Help window, the popup is pinned, and the menu item must carry a check mark
    // to match.
    QVERIFY(form.BaseBoardHighlight->Pinned());
    QVERIFY(form.findChild<TMenuItem *>("BaseAddress1")->Checked());
}

void TestCardScreen::markersAreYellowAndBlue()
{
    TMainForm form;
    QVERIFY(Start(form));
    // The four markers of the Settings menu are yellow, the two of the Options menu blue.
    const QList<std::pair<TBoardHighlight *, QColor>> markers{
        {form.IRQBoardHighlight, Qt::yellow},     {form.Filter1BoardHighlight, Qt::yellow},
        {form.Filter2BoardHighlight, Qt::yellow}, {form.BaseBoardHighlight, Qt::yellow},
        {form.IOBoardHighlight, Qt::blue},        {form.InputBoardHighlight, Qt::blue}};
    for (const auto &[marker, colour] : markers)
        QCOMPARE(marker->MarkerColor(), colour);
}

// The photograph is decoded smaller only if the size shown is smaller both ways. 433 by 400
// qualifies; 433 by 600 is narrower but taller than 554, so the full 600 by 554 is decoded. It is
// not enlarged for 866 by 800, and an invalid size also means the full picture.
void TestCardScreen::photographDecodedAtTheSizeShown_data()
{
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("the board at scale 1") << QSize(433, 400) << QSize(433, 400);
    QTest::newRow("the board at scale 2") << QSize(866, 800) << QSize(600, 554);
    QTest::newRow("its own size") << QSize(600, 554) << QSize(600, 554);
    QTest::newRow("narrower only") << QSize(433, 600) << QSize(600, 554);
    QTest::newRow("no size given") << QSize() << QSize(600, 554);
}

void TestCardScreen::photographDecodedAtTheSizeShown()
{
    QFETCH(QSize, shown);
    QFETCH(QSize, decoded);
    TMainForm form; // loads the program's resources
    TPicture picture;
    QVERIFY(picture.LoadFromFile(QStringLiteral(":/card.jpg"), shown));
    QCOMPARE(picture.Image().size(), decoded);
    // The picture keeps the file's size: the board's aspect ratio comes from it.
    QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(600, 554));
}

void TestCardScreen::photographDecodedOnAnotherThread()
{
    TMainForm form; // loads the program's resources
    const QString file = QStringLiteral(":/card.jpg");
    const QSize shown(433, 400);
    TPicture onThisThread;
    QVERIFY(onThisThread.LoadFromFile(file, shown));
    // DecodeFile needs no picture object, and std::async copies both arguments, so the threads
    // share no TPicture. get() waits for the result and rethrows an exception from the other
    // thread.
    auto decoding = std::async(std::launch::async, &TPicture::DecodeFile, file, shown);
    TPicture fromTheOther;
    QVERIFY(fromTheOther.SetDecodedFile(decoding.get()));
    // Compares pixels and not just sizes: decoding on another thread must give the same picture as
    // loading it here.
    QCOMPARE(fromTheOther.Image(), onThisThread.Image());
    QCOMPARE(QSize(fromTheOther.Width(), fromTheOther.Height()), QSize(600, 554));
}

void TestCardScreen::unreadablePhotograph()
{
    const QString missing = QStringLiteral(":/no-such-photograph.jpg");
    // A file that can't be read gives a null image and not an exception, so the result can be
    // handed over like any other.
    const TPicture::DecodedFile file = TPicture::DecodeFile(missing, QSize(433, 400));
    QVERIFY(file.Image.isNull());

    TPicture picture;
    // A picture known beforehand, to tell a kept image from a cleared one.
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    picture.SetImage(green);
    // Loading keeps what was there; handing over a failed decode clears it.
    QVERIFY(!picture.LoadFromFile(missing));
    QCOMPARE(picture.Image(), green);
    // The null image replaces the green one, and the size goes back to 0 with it.
    QVERIFY(!picture.SetDecodedFile(file));
    QVERIFY(!picture.HasGraphic());
    QCOMPARE(picture.Width(), 0);
}

void TestCardScreen::photographCloseToTheFullDecode()
{
    // Drawn without a window, the board takes the photograph at that drawing.
    TMainForm form;
    QVERIFY(!form.BoardImage1->grab().isNull());
    // Both images are brought to the same format, so that differences come from decoding and
    // scaling and not from how pixels are stored.
    const QImage decoded = form.BoardImage1->Picture()->Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(decoded.size(), QSize(433, 400));
    // The reference takes the slow way: the whole file is decoded and then scaled smoothly to the
    // same size.
    const QImage full = QImage(QStringLiteral(":/card.jpg"))
                            .scaled(decoded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    qint64 difference[3] = {0, 0, 0};
    for (int y = 0; y < decoded.height(); ++y) {
        for (int x = 0; x < decoded.width(); ++x) {
            const QRgb a = decoded.pixel(x, y);
            const QRgb b = full.pixel(x, y);
            difference[0] += std::abs(qRed(a) - qRed(b));
            difference[1] += std::abs(qGreen(a) - qGreen(b));
            difference[2] += std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double pixels = double(decoded.width()) * decoded.height();
    // The mean difference must stay below 2 of 255 levels. With 433 by 400, or 173200, pixels the
    // sum has to be under 346400. Each colour is judged alone, so a shift in one can't hide behind
    // the other two.
    for (const qint64 channel : difference)
        QVERIFY2(channel / pixels < 2.0, qPrintable(QString::number(channel / pixels)));
}

void TestCardScreen::photographInTheShownWindowsFirstPaint()
{
    TMainForm form;
    // Must be installed before Start shows the window, or the first paint would be missed.
    const FirstPaintWatcher watcher(form.BoardImage1);
    QVERIFY(Start(form));
    QVERIFY(watcher.Painted);
    QVERIFY2(watcher.HadPhotograph, "the board was first painted without the photograph");
    QCOMPARE(form.BoardImage1->Picture()->Width(), 600);
}

void TestCardScreen::markerImagesHoldWhatTheBoardShows()
{
    TMainForm form;
    QVERIFY(Start(form));
    for (const TBoardHighlight *marker : {form.IRQBoardHighlight, form.IOBoardHighlight, form.BaseBoardHighlight}) {
        // The board's own drawing under the marker, the markers left out.
        QImage board(marker->size(), QImage::Format_RGB32);
        // The flags leave out DrawChildren, and the markers are children of the board, so they are
        // not drawn. The region under the marker lands at the image's origin, so the two images
        // line up pixel for pixel.
        form.BoardImage1->render(&board, QPoint(), QRegion(marker->geometry()), QWidget::DrawWindowBackground);
        const QImage &dim = marker->DimBitmap();
        // Outside the ring the images hold the picture unchanged: the corners.
        const int right = dim.width() - 1;
        // The last pixel lies at size minus 1; one further would be outside the image.
        const int bottom = dim.height() - 1;
        for (const QPoint &corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(dim.pixel(corner), board.pixel(corner));
    }
}

// The moc output included next needs the complete class, since Q_OBJECT is used in a source file.
// A test function may still be defined after it, because the class already declares it.
SETUP_TEST_MAIN(TestCardScreen)
#include "tst_cardscreen.moc"

// The layout is drawn pixel for pixel for its face: in another one "F10" is
// wider than its 18-pixel label and loses both edges.
void TestCardScreen::captionsFitTheirControlsInThePopups()
{
    TMainForm form;
    QVERIFY(Start(form));
    // Counts the captions measured. Without it, controls dropped by the skip below would go
    // unnoticed and the test could pass without checking anything.
    int captions = 0;
    for (TBoardHighlight *highlight : {form.IRQBoardHighlight, form.Filter1BoardHighlight, form.Filter2BoardHighlight,
                                       form.InputBoardHighlight, form.IOBoardHighlight, form.BaseBoardHighlight}) {
        highlight->MouseEnter(0);
        TPopupForm *popup = highlight->Popup();
        QVERIFY(popup && popup->isVisible());
        // Includes nested children, so the controls inside the borrowed panel are measured along
        // with the popup's own buttons.
        const auto controls = popup->findChildren<QWidget *>();
        for (const QWidget *control : controls) {
            const QString caption = CaptionOf(control);
            const int room = CaptionRoom(control);
            if (caption.isEmpty() || room < 0)
                continue;
            ++captions;
            const QString where = control->objectName() + " in " + popup->windowTitle();
            // Measures with the control's own font, since a control may have a different one from
            // its window.
            const QFontMetrics metrics(control->font());
            QVERIFY2(metrics.horizontalAdvance(caption) <= room, qPrintable(QString("%1: \"%2\" is %3 px wide in %4 px")
                                                                                .arg(where, caption)
                                                                                .arg(metrics.horizontalAdvance(caption))
                                                                                .arg(room)));
            QVERIFY2(metrics.height() <= control->height(), qPrintable(where));
            // QFontInfo names the face really in use, while the font itself holds the one asked
            // for. A substitute face would make the widths measured above meaningless for this
            // layout.
            QVERIFY2(QFontInfo(control->font()).family() == "MS Sans Serif",
                     qPrintable(where + " (is fonts-wine installed?)"));
        }
        popup->close();
    }
    // 11 + 7 labels, 32 labels and 32 check boxes, three buttons in each of six popups.
    QCOMPARE(captions, 18 + 64 + 18);
}
