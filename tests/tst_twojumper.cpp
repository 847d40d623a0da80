/*
 * Checks how TTwoJumper looks and behaves, using its setters, its painted pixels and simulated
 * mouse input. A picture test builds a jumper, sets its inputs and hands it to Render(), then
 * reads single pixels, measures the pins with BoundsOf() or compares the image with a mirrored or
 * turned one. The tests share no state, since each builds its own widgets. Order matters within a
 * test: a size and orientation set before the first paint stay as given, while a later change of
 * axis swaps width and height at the next paint.
 */
#include "radiopanel.h"
#include "systemcolors.h"
#include "publishedproperties.h"
#include "testmain.h"
#include "twojumper.h"

#include <QSignalSpy>

namespace {

// qRgb() sets alpha to 255, as pixel() does for an RGB32 image, so these compare directly with the
// pixels Render() returns.
const QRgb Grey = qRgb(128, 128, 128);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Maroon = qRgb(128, 0, 0);
const QRgb Black = qRgb(0, 0, 0);

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    // The filter sees the widget's events before the widget does, so counting starts here and
    // needs no change to the widget.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        // False passes the event on; true would swallow it and the widget would never paint.
        return false;
    }
};

// grab() makes the widget paint itself even when it was never shown, so most tests need no visible
// window. The conversion drops any alpha, which would otherwise enter the colour comparisons.
QImage Render(TTwoJumper &jumper)
{
    return jumper.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The jumper's picture at the screen's pixel density, in device pixels.
QRect Device(const QRect &box, qreal ratio)
{
    // QRect's right() and bottom() name the last pixel inside, so the outer edge (+1) is scaled
    // and then stepped back by one. At ratio 1.5 a box of 6 columns from 8 gives left 12 and right
    // 14 * 1.5 - 1 = 20, which is 9 columns.
    return QRect(QPoint(qRound(box.left() * ratio), qRound(box.top() * ratio)),
                 QPoint(qRound((box.right() + 1) * ratio) - 1, qRound((box.bottom() + 1) * ratio) - 1));
}

// The smallest rectangle around the pixels of one colour within `area`.
QRect BoundsOf(const QImage &image, QRgb colour, const QRect &area)
{
    // Starts null, and uniting with a null rectangle yields the other one, so the first hit sets
    // the bounds. If the colour is absent the result stays null and cannot equal an expected pin
    // box.
    QRect bounds;
    // The area must lie within the image, as pixel() has no valid answer outside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestTwoJumper : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it made. Renaming one of a pair breaks that link.
    void publishedDefaults_data();
    void publishedDefaults();
    void defaults();
    void lyingPicture_data();
    void lyingPicture();
    void pinsFillTheirBoxes_data();
    void pinsFillTheirBoxes();
    void openBodyIsSymmetric_data();
    void openBodyIsSymmetric();
    void turnedPictures_data();
    void turnedPictures();
    void backgroundFollowsRadioPanel();
    void pictureRedrawnOnlyWhenItsInputsChange();
    void axisChangeSwapsSizeAtNextPaint_data();
    void axisChangeSwapsSizeAtNextPaint();
    void sizeSetWithOrientationBeforeFirstPaintStays();
    void setterRepaintsOnlyOnChange();
    void clickTogglesThenRaisesOnClick();
    void doubleClickTogglesOnce();
    void releaseOutsideIsNoClick();
};

void TestTwoJumper::publishedDefaults_data()
{
    // The values repeat the ones defaults() reads through the getters, so a changed default has to
    // be altered in both places.
    PublishedRows(WithGraphicControlRows({
        {"Closed", false},
        {"BaseColor", QColor(128, 128, 128)},
        {"PinColor", QColor(255, 255, 0)},
        {"JumperColor", QColor(128, 0, 0)},
        {"Orientation", QVariant::fromValue(otUp)},
        {"BorderStyle", QVariant::fromValue(bsSingle)},
    }));
}

void TestTwoJumper::publishedDefaults()
{
    QWidget parent;
    const TTwoJumper jumper(&parent);
    CheckPublished(jumper);
}

void TestTwoJumper::defaults()
{
    // Built without a parent, so these values come from the jumper alone.
    TTwoJumper jumper;
    QCOMPARE(jumper.size(), QSize(34, 18));
    QCOMPARE(jumper.Closed(), false);
    QCOMPARE(jumper.Orientation(), otUp);
    QCOMPARE(jumper.BorderStyle(), bsSingle);
    QCOMPARE(jumper.BaseColor().rgb(), Grey);
    QCOMPARE(jumper.PinColor().rgb(), Yellow);
    QCOMPARE(jumper.JumperColor().rgb(), Maroon);
}

void TestTwoJumper::lyingPicture_data()
{
    QTest::addColumn<bool>("closed");
    // The border travels as an int and is cast back to TBorderStyle in the test.
    QTest::addColumn<int>("border");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // Open: rounded body one pixel in, outline black with bsSingle.
    QTest::newRow("open corner is background") << false << int(bsSingle) << QPoint(0, 0) << "face";
    // The default picture is 34 by 18, so column 33 and row 17 are the last ones. An open jumper
    // leaves that outer ring to the background and has its outline at 1, 32 and 16.
    QTest::newRow("open outer column is background") << false << int(bsSingle) << QPoint(33, 9) << "face";
    QTest::newRow("open outer row is background") << false << int(bsSingle) << QPoint(16, 17) << "face";
    QTest::newRow("open left outline") << false << int(bsSingle) << QPoint(1, 9) << "black";
    QTest::newRow("open right outline") << false << int(bsSingle) << QPoint(32, 9) << "black";
    QTest::newRow("open top outline") << false << int(bsSingle) << QPoint(17, 1) << "black";
    QTest::newRow("open bottom outline") << false << int(bsSingle) << QPoint(17, 16) << "black";
    QTest::newRow("open body") << false << int(bsSingle) << QPoint(17, 9) << "grey";
    QTest::newRow("open pin 1") << false << int(bsSingle) << QPoint(11, 9) << "yellow";
    QTest::newRow("open pin 2") << false << int(bsSingle) << QPoint(23, 9) << "yellow";
    // Without an outline the pixel that was black at (1, 9) belongs to the body, so the body keeps
    // its extent and is not shrunk.
    QTest::newRow("open no outline") << false << int(bsNone) << QPoint(1, 9) << "grey";
    // Closed: the shunt covers the whole picture.
    QTest::newRow("closed corner outline") << true << int(bsSingle) << QPoint(0, 0) << "black";
    QTest::newRow("closed far corner outline") << true << int(bsSingle) << QPoint(33, 17) << "black";
    QTest::newRow("closed body") << true << int(bsSingle) << QPoint(17, 9) << "maroon";
    QTest::newRow("closed pin") << true << int(bsSingle) << QPoint(11, 9) << "yellow";
    QTest::newRow("closed no outline") << true << int(bsNone) << QPoint(0, 0) << "maroon";
}

void TestTwoJumper::lyingPicture()
{
    QFETCH(bool, closed);
    QFETCH(int, border);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    // A new name in the expected column needs an entry here, because value() returns 0 for a key
    // it does not find.
    const QHash<QString, QRgb> colours{{"face", SystemColors::BtnFace().rgb()}, {"black", Black},
                                       {"grey", Grey}, {"yellow", Yellow}, {"maroon", Maroon}};
    QWidget parent;
    TTwoJumper jumper(&parent);
    jumper.SetClosed(closed);
    jumper.SetBorderStyle(TBorderStyle(border));
    const QImage image = Render(jumper);
    // The row's points are used as image pixels directly, which holds while the picture has one
    // device pixel per logical one.
    QCOMPARE(image.size(), QSize(34, 18));
    // Comparing names makes a failure print colours as #rrggbb instead of plain numbers.
    QCOMPARE(QColor(image.pixel(point)).name(), QColor(colours.value(expected)).name());
}

void TestTwoJumper::pinsFillTheirBoxes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QRect>("pin1");
    QTest::addColumn<QRect>("pin2");
    // Each pin fills the box (cx - r, cy - r)-(cx + r, cy + r), right and bottom edges outside.
    QTest::newRow("34x18 open") << QSize(34, 18) << int(otUp) << false << QRect(8, 6, 6, 6) << QRect(20, 6, 6, 6);
    // Same boxes as the open row: closing the jumper must not move its pins.
    QTest::newRow("34x18 closed") << QSize(34, 18) << int(otUp) << true << QRect(8, 6, 6, 6) << QRect(20, 6, 6, 6);
    QTest::newRow("40x10") << QSize(40, 10) << int(otUp) << false << QRect(10, 3, 4, 4) << QRect(26, 3, 4, 4);
    QTest::newRow("50x24") << QSize(50, 24) << int(otUp) << false << QRect(11, 8, 8, 8) << QRect(31, 8, 8, 8);
    // With r = 3 the pins centre on (11, 8) and (24, 8): 11 - 3 = 8 and 24 - 3 = 21 give the left
    // edges, 8 - 3 = 5 the top.
    QTest::newRow("35x17") << QSize(35, 17) << int(otUp) << false << QRect(8, 5, 6, 6) << QRect(21, 5, 6, 6);
    // An odd height has no middle line between pixels, so turning shows. Rows 5 to 10 of the row
    // above become 16 - 10 = 6 to 16 - 5 = 11, while the columns of the two pins trade places.
    QTest::newRow("35x17 down") << QSize(35, 17) << int(otDown) << false << QRect(8, 6, 6, 6) << QRect(21, 6, 6, 6);
    QTest::newRow("18x34 left") << QSize(18, 34) << int(otLeft) << false << QRect(6, 8, 6, 6) << QRect(6, 20, 6, 6);
    // The same 35 by 17 picture turned to stand: rows 5 to 10 become columns 6 to 11, and the
    // pins' columns 8 and 21 become their top rows.
    QTest::newRow("17x35 right") << QSize(17, 35) << int(otRight) << false << QRect(6, 8, 6, 6)
                                 << QRect(6, 21, 6, 6);
}

void TestTwoJumper::pinsFillTheirBoxes()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(bool, closed);
    QFETCH(QRect, pin1);
    QFETCH(QRect, pin2);
    QWidget parent;
    TTwoJumper jumper(&parent);
    // The size is already the turned one when the orientation is set. As nothing has been painted
    // yet, the jumper keeps it instead of swapping its sides.
    jumper.resize(size);
    jumper.SetOrientation(TOrientationType(orientation));
    jumper.SetClosed(closed);
    const QImage image = Render(jumper);
    const qreal ratio = jumper.devicePixelRatioF();
    QCOMPARE(image.size(), size * ratio);
    // The first pin lies in the top or left half, the second in the other.
    const bool standing = size.height() > size.width();
    const QRect all = image.rect();
    // Integer division lets the halves overlap by one line at odd sizes: a width of 35 gives
    // columns 0 to 17 and 17 to 34. The gap between the pins covers that line, so neither search
    // picks up the other pin.
    const QRect firstHalf = standing ? all.adjusted(0, 0, 0, -all.height() / 2) : all.adjusted(0, 0, -all.width() / 2, 0);
    const QRect secondHalf = standing ? all.adjusted(0, all.height() / 2, 0, 0) : all.adjusted(all.width() / 2, 0, 0, 0);
    QCOMPARE(BoundsOf(image, Yellow, firstHalf), Device(pin1, ratio));
    QCOMPARE(BoundsOf(image, Yellow, secondHalf), Device(pin2, ratio));
    // Round, yet touching every side of its box at the middle.
    const QRect box = Device(pin1, ratio);
    // The corner pixel must show what lies under the pin, which tells a circle from a filled
    // square with the same bounds.
    QCOMPARE(image.pixel(box.left(), box.top()), closed ? Maroon : Grey);
    QCOMPARE(image.pixel(box.left(), box.center().y()), Yellow);
    QCOMPARE(image.pixel(box.center().x(), box.top()), Yellow);
}

void TestTwoJumper::openBodyIsSymmetric_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::newRow("34x18") << QSize(34, 18) << int(otUp);
    QTest::newRow("40x10") << QSize(40, 10) << int(otUp);
    QTest::newRow("50x24") << QSize(50, 24) << int(otUp);
    QTest::newRow("35x17") << QSize(35, 17) << int(otUp);
    QTest::newRow("18x34 left") << QSize(18, 34) << int(otLeft);
    QTest::newRow("24x50 right") << QSize(24, 50) << int(otRight);
}

void TestTwoJumper::openBodyIsSymmetric()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QWidget parent;
    TTwoJumper jumper(&parent);
    jumper.resize(size);
    jumper.SetOrientation(TOrientationType(orientation));
    // Pins in the body's colour leave the body alone in the picture.
    jumper.SetPinColor(jumper.BaseColor());
    const QImage image = Render(jumper);
    const int w = image.width();
    const int h = image.height();
    // Walks the whole image, not just a quarter, so a failure names the first pixel that differs
    // from its mirror image.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QString where = QString("%1,%2").arg(x).arg(y);
            QVERIFY2(image.pixel(x, y) == image.pixel(w - 1 - x, y), qPrintable("left-right at " + where));
            QVERIFY2(image.pixel(x, y) == image.pixel(x, h - 1 - y), qPrintable("top-bottom at " + where));
        }
    }
    // The rounded corners cut off the same, visible, number of pixels each.
    const QRgb face = SystemColors::BtnFace().rgb();
    // Leaves out the one-pixel background ring, which would otherwise count as cut off by the
    // rounding.
    const QRect body = image.rect().adjusted(1, 1, -1, -1);
    // One corner is enough, as the loops above have shown the others to be its mirror images. At
    // 34 by 18 the body is 32 by 16 and the corner 16 by 8.
    const QRect corner(body.topLeft(), body.size() / 2);
    int cutOff = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x)
            cutOff += image.pixel(x, y) == face ? 1 : 0;
    }
    QVERIFY(cutOff > 0);
    // Background over half of the corner would mean a body far too round or missing: at 34 by 18
    // the count must stay below 128 / 2 = 64.
    QVERIFY(cutOff < corner.width() * corner.height() / 2);
}

void TestTwoJumper::turnedPictures_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("down") << int(otDown);
    QTest::newRow("left") << int(otLeft);
    QTest::newRow("right") << int(otRight);
}

void TestTwoJumper::turnedPictures()
{
    QFETCH(int, orientation);
    QWidget parent;
    TTwoJumper lying(&parent);
    // Closed and without an outline the shunt reaches the picture's corners, so the comparison
    // covers the jumper itself up to the edge.
    lying.SetClosed(true);
    lying.SetBorderStyle(bsNone);
    lying.SetPinColor(QColor(0, 0, 255));
    const QImage up = Render(lying);

    TTwoJumper turned(&parent);
    turned.SetClosed(true);
    turned.SetBorderStyle(bsNone);
    turned.SetPinColor(QColor(0, 0, 255));
    const bool standing = orientation == otLeft || orientation == otRight;
    // Set before the orientation and the first paint, so it stays as given; the size check after
    // rendering confirms that.
    turned.resize(standing ? QSize(18, 34) : QSize(34, 18));
    turned.SetOrientation(TOrientationType(orientation));
    const QImage image = Render(turned);
    QCOMPARE(turned.size(), standing ? QSize(18, 34) : QSize(34, 18));

    const int w = up.width();
    const int h = up.height();
    for (int y = 0; y < h; ++y) {
        // Takes each pixel of the upright picture to its place after the turn. For (11, 9) in the
        // 34 by 18 picture that is (22, 8) for down, (9, 22) for left and (8, 11) for right. The
        // three formulas are one-to-one, so the whole turned image gets compared.
        for (int x = 0; x < w; ++x) {
            QPoint target;
            if (orientation == otDown)
                target = QPoint(w - 1 - x, h - 1 - y);
            else if (orientation == otLeft)
                target = QPoint(y, w - 1 - x);
            else
                target = QPoint(h - 1 - y, x);
            QCOMPARE(image.pixel(target), up.pixel(x, y));
        }
    }
}

void TestTwoJumper::backgroundFollowsRadioPanel()
{
    TRadioPanel panel;
    panel.SetColor(QColor(10, 200, 30));
    TTwoJumper jumper(&panel);
    // The jumper is open by default, so its corner pixel shows the background.
    QCOMPARE(Render(jumper).pixel(0, 0), qRgb(10, 200, 30));
}

void TestTwoJumper::pictureRedrawnOnlyWhenItsInputsChange()
{
    TRadioPanel panel;
    // The panel is the parent and deletes the jumper.
    auto *jumper = new TTwoJumper(&panel);
    Render(*jumper);
    // cacheKey() changes whenever an image is replaced or modified, so an equal key after a second
    // paint means the stored picture was reused.
    const qint64 first = jumper->ShowBitmap().cacheKey();
    Render(*jumper);
    QCOMPARE(jumper->ShowBitmap().cacheKey(), first);

    // Each input of the picture redraws it, and the new picture is shown.
    const std::function<void()> changes[] = {
        [&] { jumper->SetClosed(true); },
        [&] { jumper->SetJumperColor(Qt::blue); },
        [&] { panel.SetColor(Qt::green); },
        [&] { jumper->resize(40, 18); },
    };
    qint64 previous = first;
    // The changes add up on one jumper, and each is measured against the picture left by the one
    // before.
    for (const auto &change : changes) {
        change();
        const QImage shown = Render(*jumper);
        QVERIFY(jumper->ShowBitmap().cacheKey() != previous);
        // QImage's comparison also looks at the format, so the stored picture is converted to the
        // one Render() returns.
        QCOMPARE(shown, jumper->ShowBitmap().convertToFormat(QImage::Format_RGB32));
        previous = jumper->ShowBitmap().cacheKey();
    }
}

void TestTwoJumper::axisChangeSwapsSizeAtNextPaint_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::newRow("up to left") << int(otLeft) << QSize(18, 34);
    QTest::newRow("up to right") << int(otRight) << QSize(18, 34);
    // Up and down lie on the same axis, so the size must stay.
    QTest::newRow("up to down") << int(otDown) << QSize(34, 18);
}

void TestTwoJumper::axisChangeSwapsSizeAtNextPaint()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QWidget parent;
    parent.resize(100, 100);
    TTwoJumper jumper(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // This paint has to come before the change of orientation; without it the size would count as
    // set together with the orientation and would stay.
    Render(jumper);
    jumper.SetOrientation(TOrientationType(orientation));
    // The setter leaves the size alone; the swap waits for the paint that follows.
    QCOMPARE(jumper.size(), QSize(34, 18));
    Render(jumper);
    QCOMPARE(jumper.size(), size);
}

void TestTwoJumper::sizeSetWithOrientationBeforeFirstPaintStays()
{
    QWidget parent;
    TTwoJumper jumper(&parent);
    jumper.resize(18, 34);
    jumper.SetOrientation(otLeft);
    Render(jumper);
    // The second paint shows that the swap is dropped, not merely put off.
    Render(jumper);
    QCOMPARE(jumper.size(), QSize(18, 34));
}

void TestTwoJumper::setterRepaintsOnlyOnChange()
{
    QWidget parent;
    parent.resize(100, 100);
    TTwoJumper jumper(&parent);
    int clicks = 0;
    jumper.OnClick = [&](QObject *) { ++clicks; };
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    PaintCounter paints(&jumper);
    // Delivers paints still waiting from the window's appearance, so they are not counted against
    // the setters.
    QCoreApplication::processEvents();
    paints.Count = 0;

    // False is the default, so this sets the value already held.
    jumper.SetClosed(false);
    // Runs the event loop, since a paint requested by the setter would arrive only there.
    QTest::qWait(20);
    QCOMPARE(paints.Count, 0);

    jumper.SetClosed(true);
    QTRY_COMPARE(paints.Count, 1);
    // Leaves time for an unwanted second paint, which the check above could not see when it
    // succeeded at the first.
    QTest::qWait(20);
    QCOMPARE(paints.Count, 1);
    // Closing the jumper from code is not a click.
    QCOMPARE(clicks, 0);
}

void TestTwoJumper::clickTogglesThenRaisesOnClick()
{
    QWidget parent;
    TTwoJumper jumper(&parent);
    QList<bool> seen;
    jumper.OnClick = [&](QObject *sender) {
        // A failed QCOMPARE returns from the lambda alone, not from the test. The state is then
        // not recorded, so the comparison of the list fails as well.
        QCOMPARE(sender, &jumper);
        // Records the state during the call: true after the first click shows that the toggle came
        // before OnClick.
        seen.append(jumper.Closed());
    };
    QTest::mouseClick(&jumper, Qt::LeftButton);
    QCOMPARE(seen, QList<bool>{true});
    QTest::mouseClick(&jumper, Qt::LeftButton);
    // The extra parentheses keep the macro from splitting its argument at the comma.
    QCOMPARE(seen, (QList<bool>{true, false}));
    QTest::mouseClick(&jumper, Qt::RightButton);
    QCOMPARE(seen.size(), 2);
}

void TestTwoJumper::doubleClickTogglesOnce()
{
    QWidget parent;
    TTwoJumper jumper(&parent);
    int clicks = 0;
    jumper.OnClick = [&](QObject *) { ++clicks; };
    // The window system's order: press, release, press, double-click, release.
    const QPointF at(5, 5);
    // The full click toggles to closed and accounts for the one expected OnClick.
    QTest::mouseClick(&jumper, Qt::LeftButton, {}, at.toPoint());
    QTest::mousePress(&jumper, Qt::LeftButton, {}, at.toPoint());
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, jumper.mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, which keeps the order, and does not take ownership, so the
    // event may live on the stack.
    QApplication::sendEvent(&jumper, &doubleClick);
    QTest::mouseRelease(&jumper, Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(clicks, 1);
    // A second toggle would have brought the jumper back to open.
    QCOMPARE(jumper.Closed(), true);
}

void TestTwoJumper::releaseOutsideIsNoClick()
{
    QWidget parent;
    TTwoJumper jumper(&parent);
    int clicks = 0;
    jumper.OnClick = [&](QObject *) { ++clicks; };
    QTest::mousePress(&jumper, Qt::LeftButton, {}, QPoint(5, 5));
    // The jumper is 34 wide, so x = 50 lies beyond its right edge, though the event still goes to
    // the jumper.
    QTest::mouseRelease(&jumper, Qt::LeftButton, {}, QPoint(50, 5));
    QCOMPARE(clicks, 0);
    QCOMPARE(jumper.Closed(), false);
}

// The moc file included below is needed because a class with Q_OBJECT is defined in this source
// file.
SETUP_TEST_MAIN(TestTwoJumper)
#include "tst_twojumper.moc"
