/*
 * Checks the ring painted around a marker on the board picture: single pixels worked out by hand,
 * the untouched border, and whole noisy images against a slower second calculation. Other tests
 * cover the colour and strengths that each highlight type selects, and the dim, medium and bright
 * images built from the board under a marker. The painting function works in place on the image it
 * is given, so a test that needs the old pixels has to copy them first.
 */
#include "boardhighlight.h"
#include "boardimage.h"
#include "testmain.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

QImage Uniform(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The ring arithmetic in double precision, written from the description: the
// single-precision result may differ from it by one at most.
QRgb Reference(QRgb base, int x, int y, int xMax, int yMax, double strength, QColor colour, bool bright)
{
    // Maps 0 to xMax onto -1 to 1. With xMax at 64, x = 32 gives 0 and x = 60 gives 0.875. The
    // last index must be above zero, since it is the divisor.
    const double fx = x * 2.0 / xMax - 1.0;
    const double fy = y * 2.0 / yMax - 1.0;
    const double d = fx * fx + fy * fy;
    // d is the squared distance from the centre, which is why the limit below is squared too. From
    // 1 outwards the pixel stays as it was.
    if (d >= 1.0)
        return base;
    double weight = 0.16;
    if (d >= 0.77 * 0.77) {
        // The weight is 1 on the line r = 0.875 and falls evenly to both sides: to 0 at the outer
        // edge r = 1, and to 0.16 at r = 0.77, where it meets the inner weight without a step.
        weight = 1.0 - 8.0 * std::abs(std::sqrt(d) - 0.875);
        if (bright) {
            weight *= 2.0;
            // Above 1 the pixel turns from the marker colour towards white: the base becomes white
            // and the excess is taken off the colour. At r = 0.9 the weight is 0.8, doubled 1.6,
            // which leaves 0.4 of the colour over white. At r = 0.875 it is 2, which leaves none.
            if (weight > 1.0) {
                base = qRgb(255, 255, 255);
                weight = 2.0 - weight;
            }
        }
    }
    weight *= strength;
    auto mix = [&](int from, int to) { return int(std::lround(from * (1.0 - weight) + to * weight)); };
    return qRgb(mix(qRed(base), colour.red()), mix(qGreen(base), colour.green()), mix(qBlue(base), colour.blue()));
}

} // namespace

class TestMarkerRing : public QObject
{
    Q_OBJECT

private slots:
    void knownPixels_data();
    void knownPixels();
    void borderIsNeverChanged();
    void matchesReferenceOnNoise_data();
    void matchesReferenceOnNoise();
    void coloursAndStrengthsByType_data();
    void coloursAndStrengthsByType();
    void stateImagesCaptureTheBoard();
    void tinyMarkersDoNotCrash_data();
    void tinyMarkersDoNotCrash();
};

void TestMarkerRing::knownPixels_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("strength");
    QTest::addColumn<bool>("bright");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("fourth");

    // A 65 by 65 marker over grey 100: centre (32, 32) has d = 0, the inner weight.
    const QColor yellow(255, 255, 0);
    const QColor blue(0, 0, 255);
    // The weight is 0.16 * 0.5 = 0.08. Red and green become 92 + 20.4 = 112.4, rounded to 112, and
    // blue falls to 92.
    QTest::newRow("dim settings centre") << yellow << 0.5 << false << QPoint(32, 32) << QColor(112, 112, 92) << 255;
    // The weight is 0.16 * 0.25 = 0.04, so red and green fall to 96 and blue becomes 96 + 10.2,
    // rounded to 106.
    QTest::newRow("dim options centre") << blue << 0.25 << false << QPoint(32, 32) << QColor(96, 96, 106) << 255;
    // (60, 32) lies on the ring's centre line r = 0.875: halfway, 177.5 rounds to even 178.
    QTest::newRow("dim settings ring line") << yellow << 0.5 << false << QPoint(60, 32) << QColor(178, 178, 50) << 255;
    // The fourth byte stays 0xFF even where the colour became white: the
    // toolkit draws a 32-bit pixel with a cleared fourth byte as black.
    QTest::newRow("bright ring line is white") << yellow << 1.0 << true << QPoint(60, 32) << QColor(255, 255, 255) << 255;
    // The doubling applies to the ring alone. The weight stays 0.16, giving 84 + 40.8 = 124.8,
    // rounded to 125, and 84 for blue.
    QTest::newRow("bright centre keeps inner weight") << yellow << 1.0 << true << QPoint(32, 32)
                                                       << QColor(125, 125, 84) << 255;
}

void TestMarkerRing::knownPixels()
{
    QFETCH(QColor, colour);
    QFETCH(double, strength);
    QFETCH(bool, bright);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);
    QFETCH(int, fourth);
    QImage image = Uniform(65, 65, qRgb(100, 100, 100));
    // The function takes the last column and row, not the width and height: 64 for an image 65
    // wide.
    TBoardHighlight::PaintMarkerRing(image, 64, 64, float(strength), colour, bright);
    // The names hold red, green and blue without the fourth byte, which is read from memory and
    // compared on its own below.
    QCOMPARE(QColor(image.pixel(point)).name(), expected.name());
    const uchar *pixel = image.constScanLine(point.y()) + 4 * point.x();
    QCOMPARE(int(pixel[3]), fourth);
}

void TestMarkerRing::borderIsNeverChanged()
{
    QImage image = Uniform(65, 40, qRgb(10, 20, 30));
    // On an edge one coordinate is exactly -1 or 1, so d is at least 1 and the pixel lies outside
    // the ring. Full strength and the bright form would make any spill easy to see.
    TBoardHighlight::PaintMarkerRing(image, 64, 39, 1.0f, QColor(255, 255, 0), true);
    for (int x = 0; x < 65; ++x) {
        QCOMPARE(image.pixel(x, 0), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(x, 39), qRgb(10, 20, 30));
    }
    for (int y = 0; y < 40; ++y) {
        QCOMPARE(image.pixel(0, y), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(64, y), qRgb(10, 20, 30));
    }
}

void TestMarkerRing::matchesReferenceOnNoise_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bright");
    QTest::newRow("65x65 dim") << QSize(65, 65) << false;
    QTest::newRow("129x33 bright") << QSize(129, 33) << true;
    QTest::newRow("57x273 dim") << QSize(57, 273) << false;
}

void TestMarkerRing::matchesReferenceOnNoise()
{
    QFETCH(QSize, size);
    QFETCH(bool, bright);
    // The fixed seed gives the same noise on every run, so a failing pixel can be found again.
    QRandomGenerator random(42);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    // The reference needs each pixel as it was before the ring was painted over it.
    const QImage original = image.copy();
    const QColor colour(255, 255, 0);
    TBoardHighlight::PaintMarkerRing(image, size.width() - 1, size.height() - 1, 0.75f, colour, bright);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb expected = Reference(original.pixel(x, y), x, y, size.width() - 1, size.height() - 1, 0.75,
                                            colour, bright);
            const QRgb actual = image.pixel(x, y);
            // The worst of the three channels counts, so errors in different channels do not add
            // up.
            const int difference = std::max({std::abs(qRed(actual) - qRed(expected)),
                                             std::abs(qGreen(actual) - qGreen(expected)),
                                             std::abs(qBlue(actual) - qBlue(expected))});
            QVERIFY2(difference <= 1, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestMarkerRing::coloursAndStrengthsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<float>>("strengths");
    QTest::newRow("options") << int(htOptions) << QColor(0, 0, 255) << QList<float>{0.25f, 0.5f, 1.0f};
    QTest::newRow("settings") << int(htSettings) << QColor(255, 255, 0) << QList<float>{0.5f, 0.75f, 1.0f};
    QTest::newRow("calibration") << int(htCalibration) << QColor(255, 0, 0) << QList<float>{0.5f, 0.75f, 1.0f};
}

void TestMarkerRing::coloursAndStrengthsByType()
{
    QFETCH(int, type);
    QFETCH(QColor, colour);
    QFETCH(QList<float>, strengths);
    TBoardHighlight highlight;
    // Two other types are set first, so a value left over from an earlier call would show in the
    // checks.
    highlight.SetHighlightType(htCalibration);
    highlight.SetHighlightType(htOptions);
    highlight.SetHighlightType(THighlightType(type));
    QCOMPARE(highlight.MarkerColor(), colour);
    QCOMPARE(highlight.DimStrength(), strengths[0]);
    QCOMPARE(highlight.MediumStrength(), strengths[1]);
    QCOMPARE(highlight.BrightStrength(), strengths[2]);
}

void TestMarkerRing::stateImagesCaptureTheBoard()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(0, 128, 0));
    TBoardImage board;
    // Board and picture are both 200 by 100, so stretching leaves the picture's pixels as they
    // are.
    board.SetAutoSize(false);
    board.resize(200, 100);
    board.SetStretch(true);
    TPicture source;
    source.SetImage(picture);
    board.SetPicture(&source);
    TBoardHighlight highlight(&board);
    highlight.setGeometry(10, 10, 65, 65);
    highlight.BuildStateBitmaps();
    QCOMPARE(highlight.DimBitmap().size(), QSize(65, 65));
    // Outside the ellipse the images hold the board picture itself.
    QCOMPARE(highlight.DimBitmap().pixel(0, 0), qRgb(0, 128, 0));
    // The brightest point of the ring is pure white, whatever the marker colour or the board
    // beneath.
    QCOMPARE(highlight.BrightBitmap().pixel(60, 32), qRgb(255, 255, 255));
    // Inside, dim moves 0.08 towards yellow and medium 0.12.
    QCOMPARE(highlight.DimBitmap().pixel(32, 32), qRgb(20, 138, 0));
    // No type is set here, so the marker is expected to start out yellow with the strengths 0.5
    // and 0.75. Medium gives a weight of 0.16 * 0.75 = 0.12: red is 30.6, rounded to 31, and green
    // is 112.64 + 30.6, rounded to 143.
    QCOMPARE(highlight.MediumBitmap().pixel(32, 32), qRgb(31, 143, 0));
}

void TestMarkerRing::tinyMarkersDoNotCrash_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1 wide") << QSize(1, 65);
    QTest::newRow("1 high") << QSize(65, 1);
    QTest::newRow("empty") << QSize(0, 0);
}

void TestMarkerRing::tinyMarkersDoNotCrash()
{
    QFETCH(QSize, size);
    TBoardImage board;
    TBoardHighlight highlight(&board);
    highlight.resize(size);
    // A side of 1 makes the last index 0, which the ring arithmetic cannot divide by. These sizes
    // have to be dealt with before it.
    highlight.BuildStateBitmaps();
    QCOMPARE(highlight.DimBitmap().size(), size);
    // Too thin for a ring: the picture under it shows unchanged.
    if (!size.isEmpty())
        QCOMPARE(highlight.DimBitmap(), highlight.BrightBitmap());
    // Drawing the widget runs its paint code at these sizes too; the result itself is not
    // compared.
    highlight.grab();
}

SETUP_TEST_MAIN(TestMarkerRing)
#include "tst_markerring.moc"
