/*
 * Makes a drawn picture look photographed, in place, through four passes started by apply. Dust
 * and grain share one generator seeded at construction, so a second apply on the same object
 * continues the sequence; blur and lighting use no randomness. The other three passes read scan
 * lines as QRgb, so the image needs a 32-bit format such as RGB32, and they write pixels back
 * opaque.
 */
#include "photofinish.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int clampChannel(double value)
{
    // Rounds before clamping: 99.6 becomes 100, 300 becomes 255 and -3 becomes 0.
    return std::clamp(int(std::lround(value)), 0, 255);
}

} // namespace

PhotoFinish::PhotoFinish(quint32 seed)
    : FRandom(seed)
{
}

void PhotoFinish::apply(QImage &image)
{
    // Dust comes first so that it is blurred and lit with the card; grain comes last because the
    // blur would smooth it away.
    dust(image);
    soften(image);
    light(image);
    grain(image);
}

void PhotoFinish::dust(QImage &image)
{
    // A card out of its bag is never quite clean.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int speck = 0; speck < 70; ++speck) {
        const QPointF at(FRandom.bounded(image.width()), FRandom.bounded(image.height()));
        const double radius = 0.4 + FRandom.generateDouble() * 0.8;
        painter.setBrush(QColor(225, 225, 215, 50 + int(FRandom.bounded(90))));
        painter.drawEllipse(at, radius, radius);
    }
    // Without this the open curves below would be filled with the last speck's colour.
    painter.setBrush(Qt::NoBrush);
    for (int fibre = 0; fibre < 4; ++fibre) {
        const QPointF start(FRandom.bounded(image.width()), FRandom.bounded(image.height()));
        QPainterPath path(start);
        path.cubicTo(start + QPointF(FRandom.bounded(14) - 7, FRandom.bounded(14) - 7),
                     start + QPointF(FRandom.bounded(20) - 10, FRandom.bounded(20) - 10),
                     start + QPointF(FRandom.bounded(24) - 12, FRandom.bounded(24) - 12));
        painter.setPen(QPen(QColor(220, 220, 210, 70), 0.6));
        painter.drawPath(path);
    }
}

void PhotoFinish::soften(QImage &image) const
{
    // Most of a 1-2-1 blur: takes the drawn crispness off edges.
    const QImage source = image.copy();
    const int width = image.width();
    const int height = image.height();
    auto at = [&](int x, int y) {
        return reinterpret_cast<const QRgb *>(
            source.constScanLine(std::clamp(y, 0, height - 1)))[std::clamp(x, 0, width - 1)];
    };
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Centre 4/16, sides 2/16, corners 1/16: the sum is 1, so flat areas keep
                    // their brightness.
                    const double weight = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1) / 16.0;
                    const QRgb pixel = at(x + dx, y + dy);
                    sum[0] += weight * qRed(pixel);
                    sum[1] += weight * qGreen(pixel);
                    sum[2] += weight * qBlue(pixel);
                }
            }
            const QRgb own = row[x];
            constexpr double Blur = 0.8;
            // A lone 255 on black blurs to 63.75 and ends as 0.8 * 63.75 + 0.2 * 255 = 102.
            row[x] = qRgb(clampChannel(Blur * sum[0] + (1 - Blur) * qRed(own)),
                          clampChannel(Blur * sum[1] + (1 - Blur) * qGreen(own)),
                          clampChannel(Blur * sum[2] + (1 - Blur) * qBlue(own)));
        }
    }
}

void PhotoFinish::light(QImage &image) const
{
    const double width = image.width();
    const double height = image.height();
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double u = x / width;
            const double v = y / height;
            // Lamp at the upper left, falling off across the card.
            double gain = 1.12 - 0.24 * (0.6 * u + 0.4 * v);
            const double dx = (u - 0.5) * 2;
            const double dy = (v - 0.5) * 2;
            // The squared distance is 0 at the centre and 2 in the corners, so corners keep 68 %.
            // Total gain is 1.0 at the centre and 1.12 * 0.68, about 0.76, at the top left.
            gain *= 1.0 - 0.16 * (dx * dx + dy * dy);
            // A soft reflection of the lamp on the glossy mask.
            const double hx = (u - 0.34) / 0.26;
            const double hy = (v - 0.24) / 0.22;
            const double sheen = 26.0 * std::exp(-(hx * hx + hy * hy));
            // Camera colour is a little less vivid than the drawing.
            const QRgb pixel = row[x];
            const double grey = 0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel);
            auto muted = [grey](int channel) { return 0.88 * channel + 0.12 * grey; };
            // Sheen is added after the gain, so it lifts dark parts too, by up to 26. Slightly
            // more red and less blue warm the picture.
            row[x] = qRgb(clampChannel(muted(qRed(pixel)) * gain * 1.03 + sheen),
                          clampChannel(muted(qGreen(pixel)) * gain + sheen),
                          clampChannel(muted(qBlue(pixel)) * gain * 0.96 + sheen * 0.9));
        }
    }
}

void PhotoFinish::grain(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // luma shifts the three channels alike; chroma moves red and blue in opposite
            // directions, which tints the noise.
            const double luma = gaussian() * 2.4;
            const double chroma = gaussian() * 1.0;
            const QRgb pixel = row[x];
            row[x] = qRgb(clampChannel(qRed(pixel) + luma + chroma), clampChannel(qGreen(pixel) + luma),
                          clampChannel(qBlue(pixel) + luma - chroma));
        }
    }
}

double PhotoFinish::gaussian()
{
    // Box-Muller; the generator's own sequence keeps the output reproducible.
    const double first = std::max(1e-12, FRandom.generateDouble());
    const double second = FRandom.generateDouble();
    return std::sqrt(-2.0 * std::log(first)) * std::cos(2.0 * std::numbers::pi * second);
}
