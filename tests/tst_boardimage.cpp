/*
 * Checks how a board image sizes, scales, centres and paints its picture, and how it passes an
 * event on to its first highlight. The local BoardFixture supplies a 433 by 400 board at (195, 53)
 * with automatic sizing off, while tests of other settings build a bare board. No window is shown;
 * where layout or painting matters, grab() renders the widget and the test then reads positions,
 * sizes or pixels.
 */
#include "boardhighlight.h"
#include "boardimage.h"
#include "component.h"
#include "showfirsthighlightevent.h"
#include "publishedproperties.h"
#include "systemcolors.h"
#include "testmain.h"

namespace {

void LoadPicture(TBoardImage *board, int width, int height)
{
    TPicture picture;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    picture.SetImage(image);
    // The picture is a local variable, so the board must have taken over its content by the time
    // this call returns.
    board->SetPicture(&picture);
}

// A board image at its layout place with the card's settings.
struct BoardFixture
{
    QWidget window;
    // The window owns the board and deletes it. It must stay declared first, because it is used
    // here as the parent.
    TBoardImage *board = new TBoardImage(&window);

    BoardFixture(int pictureWidth, int pictureHeight)
    {
        board->setGeometry(195, 53, 433, 400);
        // Must come before the picture is loaded, or the board would take the picture's size, such
        // as 600 by 554, and lose the 433 by 400 set above.
        board->SetAutoSize(false);
        LoadPicture(board, pictureWidth, pictureHeight);
    }
};

} // namespace

class TestBoardImage : public QObject
{
    Q_OBJECT

private slots:
    void publishedDefaults_data();
    void publishedDefaults();
    void defaults();
    void aspectRatioFollowsPicture();
    void designScaleRoundsHalvesToEven_data();
    void designScaleRoundsHalvesToEven();
    void scaleHasNoEffectAtRunTime();
    void emptySideLeavesRatioAndSize();
    void sameValueRecomputesNothing();
    void drawingRect_data();
    void drawingRect();
    void centresOnParentOuterSize();
    void layoutPositionRecordedOnce();
    void stayingPutWithoutCentring();
    void opacity_data();
    void opacity();
    void iconKeepsItsOwnTransparency();
    void uncoveredAreaShowsButtonFace_data();
    void uncoveredAreaShowsButtonFace();
    void showFirstHighlightWithoutFirstIsIgnored();
    void showFirstHighlightEntersClicksLeaves();
};

void TestBoardImage::publishedDefaults_data()
{
    // Picture has no fixed expected value, since its pointer differs from board to board.
    // publishedDefaults() checks it separately.
    PublishedRows({
        {"First", QVariant::fromValue<TBoardHighlight *>(nullptr)},
        {"Menu", QVariant::fromValue<TMainMenu *>(nullptr)},
        {"CenterOnForm", true},
        {"Scale", true},
        {"Align", QVariant::fromValue(alNone)},
        {"Anchors", QVariant::fromValue(TAnchors(akLeft | akTop))},
        {"AutoSize", true},
        {"Center", false},
        {"Constraints", QVariant::fromValue(TSizeConstraints())},
        {"Enabled", true},
        {"ParentShowHint", true},
        {"Picture", QVariant()},
        {"PopupMenu", QVariant::fromValue<QMenu *>(nullptr)},
        {"ShowHint", false},
        {"Hint", QString()},
        {"Stretch", false},
        {"Transparent", false},
        {"Visible", true},
    });
}

void TestBoardImage::publishedDefaults()
{
    QWidget parent;
    TBoardImage board(&parent);
    CheckPublished(board);
    // The picture is the image's own: published by pointer, empty when new.
    const auto *picture = board.property("Picture").value<TPicture *>();
    QCOMPARE(picture, board.Picture());
    QVERIFY(!picture->HasGraphic());
}

void TestBoardImage::defaults()
{
    TBoardImage board;
    QCOMPARE(board.size(), QSize(105, 105));
    QVERIFY(board.AutoSize());
    QVERIFY(board.Scale());
    QVERIFY(board.CenterOnForm());
    QVERIFY(!board.Stretch() && !board.Center() && !board.Transparent());
    QCOMPARE(board.AspectRatio(), 1.0);
    QCOMPARE(board.First(), nullptr);
    QCOMPARE(board.Menu(), nullptr);
    QCOMPARE(board.GetPalette(), 0u);
}

void TestBoardImage::aspectRatioFollowsPicture()
{
    BoardFixture fixture(600, 554);
    // The ratio is height divided by width, about 0.923 here. Loading leaves the size alone
    // because AutoSize is off.
    QCOMPARE(fixture.board->AspectRatio(), 554.0 / 600.0);
    QCOMPARE(fixture.board->size(), QSize(433, 400));
}

void TestBoardImage::designScaleRoundsHalvesToEven_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 433 * 554 / 600 is 399.8, which rounds to 400.
    QTest::newRow("card 433") << QSize(600, 554) << 433 << 400;
    // The ratio is 0.5, so width 5 gives 2.5 and width 7 in the next row gives 3.5. Halves go to
    // the even neighbour, 2 and 4; plain rounding up would give 3 for the first.
    QTest::newRow("2.5 to 2") << QSize(4, 2) << 5 << 2;
    QTest::newRow("3.5 to 4") << QSize(4, 2) << 7 << 4;
}

void TestBoardImage::designScaleRoundsHalvesToEven()
{
    QFETCH(QSize, picture);
    QFETCH(int, width);
    QFETCH(int, height);
    BoardFixture fixture(picture.width(), picture.height());
    Component::SetDesigning(fixture.board, true);
    // The height of 10 matches no row, so the expected height can only come from scaling.
    fixture.board->resize(width, 10);
    fixture.board->grab();
    QCOMPARE(fixture.board->height(), height);
}

void TestBoardImage::scaleHasNoEffectAtRunTime()
{
    BoardFixture fixture(4, 2);
    // Same picture and width as the "2.5 to 2" row, but outside design state the height must
    // remain 10.
    fixture.board->resize(5, 10);
    fixture.board->grab();
    QCOMPARE(fixture.board->height(), 10);
}

void TestBoardImage::emptySideLeavesRatioAndSize()
{
    TBoardImage board;
    LoadPicture(&board, 600, 554);
    QCOMPARE(board.size(), QSize(600, 554));
    // Moves away from the picture's own size, so that a recompute caused by the empty picture
    // would show.
    board.resize(50, 60);
    TPicture empty;
    board.SetPicture(&empty);
    QCOMPARE(board.AspectRatio(), 554.0 / 600.0);
    QCOMPARE(board.size(), QSize(50, 60));
}

void TestBoardImage::sameValueRecomputesNothing()
{
    // With AutoSize on, a recompute would take the picture's size again.
    TBoardImage board;
    LoadPicture(&board, 300, 200);
    board.resize(10, 10);
    // These four calls repeat the current values and must return without recomputing, so the board
    // stays at 10 by 10.
    board.SetStretch(false);
    board.SetCenter(false);
    board.SetScale(true);
    board.SetTransparent(false);
    QCOMPARE(board.size(), QSize(10, 10));
    // A real change does recompute, which proves that the size would have given away a recompute
    // above.
    board.SetStretch(true);
    QCOMPARE(board.size(), QSize(300, 200));
}

void TestBoardImage::drawingRect_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("center");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("stretch wins over center") << true << true << QRect(0, 0, 433, 400);
    // Half the difference in size: (433 - 600) / 2 is -83.5, cut towards zero to -83, and (400 -
    // 554) / 2 is -77. The negative corner clips the picture evenly on opposite sides.
    QTest::newRow("center clips") << false << true << QRect(-83, -77, 600, 554);
    QTest::newRow("top left") << false << false << QRect(0, 0, 600, 554);
}

void TestBoardImage::drawingRect()
{
    QFETCH(bool, stretch);
    QFETCH(bool, center);
    QFETCH(QRect, expected);
    BoardFixture fixture(600, 554);
    fixture.board->SetStretch(stretch);
    fixture.board->SetCenter(center);
    QCOMPARE(fixture.board->DrawingRect(), expected);
}

void TestBoardImage::centresOnParentOuterSize()
{
    BoardFixture fixture(600, 554);
    // Narrower than the board, so x goes negative: (100 - 433) / 2 gives -166 and (900 - 400) / 2
    // gives 250.
    fixture.window.resize(100, 900);
    fixture.board->grab();
    QCOMPARE(fixture.board->x(), -166);
    QCOMPARE(fixture.board->y(), 250);
}

void TestBoardImage::layoutPositionRecordedOnce()
{
    BoardFixture fixture(600, 554);
    // The layout position reads zero until the first rendering records it.
    QCOMPARE(fixture.board->LayoutLeft(), 0);
    QCOMPARE(fixture.board->LayoutTop(), 0);
    fixture.window.resize(1000, 800);
    fixture.board->grab();
    // The recorded position is the one from before centring; the board itself moves to ((1000 -
    // 433) / 2, (800 - 400) / 2), that is (283, 200).
    QCOMPARE(fixture.board->LayoutLeft(), 195);
    QCOMPARE(fixture.board->LayoutTop(), 53);
    QCOMPARE(fixture.board->pos(), QPoint(283, 200));
    fixture.window.resize(500, 500);
    fixture.board->grab();
    // By now the board has been moved to (283, 200). Recording again would store that and lose the
    // original place.
    QCOMPARE(fixture.board->LayoutLeft(), 195);
    QCOMPARE(fixture.board->pos(), QPoint(33, 50));
}

void TestBoardImage::stayingPutWithoutCentring()
{
    BoardFixture fixture(600, 554);
    fixture.board->SetCenterOnForm(false);
    fixture.window.resize(1000, 800);
    fixture.board->grab();
    QCOMPARE(fixture.board->pos(), QPoint(195, 53));
    // The layout position is recorded even when centring is off.
    QCOMPARE(QPoint(fixture.board->LayoutLeft(), fixture.board->LayoutTop()), QPoint(195, 53));
}

void TestBoardImage::opacity_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("stretched") << QSize(100, 100) << true << true;
    // 100 by 100 leaves part of the 433 by 400 board unpainted. Claiming opaque painting there
    // would tell Qt not to clear the background, and stale pixels could show.
    QTest::newRow("smaller, not stretched") << QSize(100, 100) << false << false;
    QTest::newRow("larger, not stretched") << QSize(600, 554) << false << true;
}

void TestBoardImage::opacity()
{
    QFETCH(QSize, picture);
    QFETCH(bool, stretch);
    QFETCH(bool, opaque);
    BoardFixture fixture(picture.width(), picture.height());
    fixture.board->SetStretch(stretch);
    LoadPicture(fixture.board, picture.width(), picture.height());
    QCOMPARE(fixture.board->testAttribute(Qt::WA_OpaquePaintEvent), opaque);
}

void TestBoardImage::iconKeepsItsOwnTransparency()
{
    TBoardImage board;
    // A stretched picture covers the board and would normally make it opaque, so only the icon's
    // transparency can keep the attribute off.
    board.SetStretch(true);
    board.SetTransparent(false);
    TPicture icon;
    icon.SetIcon(QIcon(), QSize(32, 32));
    board.SetPicture(&icon);
    QVERIFY(board.Picture()->Transparent());
    QVERIFY(!board.testAttribute(Qt::WA_OpaquePaintEvent));

    // An image takes the board's transparency.
    board.SetTransparent(true);
    LoadPicture(&board, 10, 10);
    QVERIFY(board.Picture()->Transparent());
}

void TestBoardImage::uncoveredAreaShowsButtonFace_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::newRow("no picture") << QSize(0, 0);
    QTest::newRow("small picture, not stretched") << QSize(100, 50);
}

void TestBoardImage::uncoveredAreaShowsButtonFace()
{
    QFETCH(QSize, picture);
    // On a white window, as on the main window.
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::white);
    window.setPalette(colours);
    window.resize(300, 200);
    TBoardImage board(&window);
    board.SetAutoSize(false);
    board.SetCenterOnForm(false);
    board.setGeometry(20, 20, 200, 150);
    if (!picture.isEmpty())
        LoadPicture(&board, picture.width(), picture.height());
    const QImage shot = window.grab().toImage();
    const QRgb face = SystemColors::BtnFace().rgb();
    // If the button face colour were white, the pixel checks below could not tell board from
    // window.
    QVERIFY(face != qRgb(255, 255, 255));
    // Board point (150, 100) lies outside the 100 by 50 picture, so it shows the button face in
    // both rows.
    QCOMPARE(shot.pixel(20 + 150, 20 + 100), face);
    // The board ends at x 219, so this point belongs to the white window.
    QCOMPARE(shot.pixel(250, 100), qRgb(255, 255, 255));
    if (!picture.isEmpty())
        QCOMPARE(shot.pixel(20 + 10, 20 + 10), QColor(Qt::darkGreen).rgb());
    // A marker there captures the same background.
    TBoardHighlight highlight(&board);
    // Lies beyond the small picture, so the marker's corner sits on plain background. The images
    // are built by a direct call because the marker is not painted here.
    highlight.setGeometry(120, 80, 65, 65);
    highlight.BuildStateBitmaps();
    QCOMPARE(highlight.DimBitmap().pixel(0, 0), face);
}

void TestBoardImage::showFirstHighlightWithoutFirstIsIgnored()
{
    TBoardImage board;
    TShowFirstHighlightEvent event;
    // The event has to count as handled even though there is no first highlight to act on.
    QVERIFY(QCoreApplication::sendEvent(&board, &event));
}

void TestBoardImage::showFirstHighlightEntersClicksLeaves()
{
    BoardFixture fixture(600, 554);
    auto *highlight = new TBoardHighlight(fixture.board);
    highlight->SetCreatePopup(false);
    QStringList calls;
    // Records the lit state at the moment of the click, which proves that the enter comes before
    // it. A single entry also means a single click.
    highlight->OnClick = [&](QObject *) { calls << (highlight->Lit() ? "click while lit" : "click unlit"); };
    fixture.board->SetFirst(highlight);
    TShowFirstHighlightEvent event;
    // sendEvent() delivers before it returns, so the calls can be checked at once.
    QCoreApplication::sendEvent(fixture.board, &event);
    QCOMPARE(calls, QStringList{"click while lit"});
    // Without a popup nothing unlights it.
    QVERIFY(highlight->Lit());
}

SETUP_TEST_MAIN(TestBoardImage)
#include "tst_boardimage.moc"
