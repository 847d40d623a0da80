#include "radiopanel.h"
#include "systemcolors.h"
#include "publishedproperties.h"
#include "testmain.h"
#include "twojumper.h"

#include <QSignalSpy>

namespace {

const QRgb Grey = qRgb(128, 128, 128);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Maroon = qRgb(128, 0, 0);
const QRgb Black = qRgb(0, 0, 0);

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

QImage Render(TTwoJumper &jumper)
{
    return jumper.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pin boxes of a 34 by 18 picture, lying.
bool InPinBox(int x, int y)
{
    const bool row = y >= 6 && y < 12;
    return row && ((x >= 8 && x < 14) || (x >= 20 && x < 26));
}

} // namespace

class TestTwoJumper : public QObject
{
    Q_OBJECT

private slots:
    void publishedDefaults_data();
    void publishedDefaults();
    void defaults();
    void lyingPicture_data();
    void lyingPicture();
    void pinsStayInTheirBoxes_data();
    void pinsStayInTheirBoxes();
    void turnedPictures_data();
    void turnedPictures();
    void backgroundFollowsRadioPanel();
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
    PublishedRows({
        {"Closed", false},
        {"BaseColor", QColor(128, 128, 128)},
        {"PinColor", QColor(255, 255, 0)},
        {"JumperColor", QColor(128, 0, 0)},
        {"Orientation", QVariant::fromValue(otUp)},
        {"BorderStyle", QVariant::fromValue(bsSingle)},
        {"Align", QVariant::fromValue(alNone)},
        {"Anchors", QVariant::fromValue(TAnchors(akLeft | akTop))},
        {"Enabled", true},
        {"Constraints", QVariant::fromValue(TSizeConstraints())},
        {"ParentShowHint", true},
        {"ShowHint", false},
        {"Hint", QString()},
        {"Visible", true},
    });
}

void TestTwoJumper::publishedDefaults()
{
    QWidget parent;
    const TTwoJumper jumper(&parent);
    CheckPublished(jumper);
}

void TestTwoJumper::defaults()
{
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
    QTest::addColumn<int>("border");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // Open: rounded body one pixel in, outline black with bsSingle.
    QTest::newRow("open corner is background") << false << int(bsSingle) << QPoint(0, 0) << "face";
    QTest::newRow("open outer column is background") << false << int(bsSingle) << QPoint(33, 9) << "face";
    QTest::newRow("open outer row is background") << false << int(bsSingle) << QPoint(16, 17) << "face";
    QTest::newRow("open left outline") << false << int(bsSingle) << QPoint(1, 9) << "black";
    QTest::newRow("open right outline") << false << int(bsSingle) << QPoint(32, 9) << "black";
    QTest::newRow("open top outline") << false << int(bsSingle) << QPoint(17, 1) << "black";
    QTest::newRow("open bottom outline") << false << int(bsSingle) << QPoint(17, 16) << "black";
    QTest::newRow("open body") << false << int(bsSingle) << QPoint(17, 9) << "grey";
    QTest::newRow("open pin 1") << false << int(bsSingle) << QPoint(11, 9) << "yellow";
    QTest::newRow("open pin 2") << false << int(bsSingle) << QPoint(23, 9) << "yellow";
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
    const QHash<QString, QRgb> colours{{"face", SystemColors::BtnFace().rgb()}, {"black", Black},
                                       {"grey", Grey}, {"yellow", Yellow}, {"maroon", Maroon}};
    QWidget parent;
    TTwoJumper jumper(&parent);
    jumper.SetClosed(closed);
    jumper.SetBorderStyle(TBorderStyle(border));
    const QImage image = Render(jumper);
    QCOMPARE(image.size(), QSize(34, 18));
    QCOMPARE(QColor(image.pixel(point)).name(), QColor(colours.value(expected)).name());
}

void TestTwoJumper::pinsStayInTheirBoxes_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("open") << false;
    QTest::newRow("closed") << true;
}

void TestTwoJumper::pinsStayInTheirBoxes()
{
    QFETCH(bool, closed);
    QWidget parent;
    TTwoJumper jumper(&parent);
    jumper.SetClosed(closed);
    const QImage image = Render(jumper);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == Yellow)
                QVERIFY2(InPinBox(x, y), qPrintable(QString("pin pixel at %1,%2").arg(x).arg(y)));
        }
    }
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
    lying.SetClosed(true);
    lying.SetBorderStyle(bsNone);
    lying.SetPinColor(QColor(0, 0, 255));
    const QImage up = Render(lying);

    TTwoJumper turned(&parent);
    turned.SetClosed(true);
    turned.SetBorderStyle(bsNone);
    turned.SetPinColor(QColor(0, 0, 255));
    const bool standing = orientation == otLeft || orientation == otRight;
    turned.resize(standing ? QSize(18, 34) : QSize(34, 18));
    turned.SetOrientation(TOrientationType(orientation));
    const QImage image = Render(turned);
    QCOMPARE(turned.size(), standing ? QSize(18, 34) : QSize(34, 18));

    const int w = up.width();
    const int h = up.height();
    for (int y = 0; y < h; ++y) {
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
    QCOMPARE(Render(jumper).pixel(0, 0), qRgb(10, 200, 30));
}

void TestTwoJumper::axisChangeSwapsSizeAtNextPaint_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::newRow("up to left") << int(otLeft) << QSize(18, 34);
    QTest::newRow("up to right") << int(otRight) << QSize(18, 34);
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
    Render(jumper);
    jumper.SetOrientation(TOrientationType(orientation));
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
    QCoreApplication::processEvents();
    paints.Count = 0;

    jumper.SetClosed(false);
    QTest::qWait(20);
    QCOMPARE(paints.Count, 0);

    jumper.SetClosed(true);
    QTRY_COMPARE(paints.Count, 1);
    QTest::qWait(20);
    QCOMPARE(paints.Count, 1);
    QCOMPARE(clicks, 0);
}

void TestTwoJumper::clickTogglesThenRaisesOnClick()
{
    QWidget parent;
    TTwoJumper jumper(&parent);
    QList<bool> seen;
    jumper.OnClick = [&](QObject *sender) {
        QCOMPARE(sender, &jumper);
        seen.append(jumper.Closed());
    };
    QTest::mouseClick(&jumper, Qt::LeftButton);
    QCOMPARE(seen, QList<bool>{true});
    QTest::mouseClick(&jumper, Qt::LeftButton);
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
    QTest::mouseClick(&jumper, Qt::LeftButton, {}, at.toPoint());
    QTest::mousePress(&jumper, Qt::LeftButton, {}, at.toPoint());
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, jumper.mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&jumper, &doubleClick);
    QTest::mouseRelease(&jumper, Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(clicks, 1);
    QCOMPARE(jumper.Closed(), true);
}

void TestTwoJumper::releaseOutsideIsNoClick()
{
    QWidget parent;
    TTwoJumper jumper(&parent);
    int clicks = 0;
    jumper.OnClick = [&](QObject *) { ++clicks; };
    QTest::mousePress(&jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&jumper, Qt::LeftButton, {}, QPoint(50, 5));
    QCOMPARE(clicks, 0);
    QCOMPARE(jumper.Closed(), false);
}

SETUP_TEST_MAIN(TestTwoJumper)
#include "tst_twojumper.moc"
