/*
 * Gathers part outlines in two grey masks and later darkens an image through them. Each cast adds
 * to both masks; darken blurs copies, so the masks survive it, and a part must be cast beforehand
 * to show. The image needs 32-bit pixels and must not exceed the mask size, as its coordinates
 * index the masks directly.
 */
#include "shadowlayer.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr double ContactStrength = 0.45;
constexpr double CastStrength = 0.40;

QImage emptyMask(QSize size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels; 0 means no shadow.
    mask.fill(0);
    return mask;
}

void fill(QImage &mask, const QPainterPath &path)
{
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Full shadow is 255, so overlapping parts do not darken twice.
    painter.setBrush(Qt::white);
    painter.drawPath(path);
}

} // namespace

ShadowLayer::ShadowLayer(QSize size)
    : FContact(emptyMask(size))
    , FCast(emptyMask(size))
{
}

void ShadowLayer::cast(const QPainterPath &footprint, double height)
{
    fill(FContact, footprint.translated(0.6, 0.9));
    // Height 10 moves this shadow by 4.5, 6.5; the contact shadow's shift ignores height.
    fill(FCast, footprint.translated(0.45 * height, 0.65 * height));
}

void ShadowLayer::darken(QImage &image) const
{
    const QImage contact = blurred(FContact, 1);
    const QImage cast = blurred(FCast, 3);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *near = contact.constScanLine(y);
        const uchar *far = cast.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // A far value of 128 alone gives 0.799, turning 200 into 159. Both masks at 255 leave
            // 0.15.
            const double shade = std::max(0.0, 1.0 - ContactStrength * near[x] / 255.0 - CastStrength * far[x] / 255.0);
            const QRgb pixel = row[x];
            row[x] = qRgb(int(qRed(pixel) * shade), int(qGreen(pixel) * shade), int(qBlue(pixel) * shade));
        }
    }
}

QImage ShadowLayer::blurred(const QImage &mask, int radius)
{
    QImage result = mask.copy();
    // Three box passes come close to a Gaussian.
    for (int pass = 0; pass < 3; ++pass) {
        // Three passes spread a mask by three times the radius: 3 pixels for contact, 9 for cast.
        blurRows(result, radius);
        blurColumns(result, radius);
    }
    return result;
}

void ShadowLayer::blurRows(QImage &image, int radius)
{
    const int width = image.width();
    const int span = 2 * radius + 1;
    std::vector<int> line(width);
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        std::copy(row, row + width, line.begin());
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += line[std::clamp(x, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            row[x] = uchar(sum / span);
            // Slides the window using the copied line, as row is already overwritten. With radius
            // 1, 0 0 255 0 0 becomes 0 85 85 85 0; clamped indices repeat the edge pixels.
            sum += line[std::min(x + radius + 1, width - 1)] - line[std::max(x - radius, 0)];
        }
    }
}

void ShadowLayer::blurColumns(QImage &image, int radius)
{
    const int height = image.height();
    const int span = 2 * radius + 1;
    std::vector<int> line(height);
    for (int x = 0; x < image.width(); ++x) {
        // The column is copied for the same sliding sum as in blurRows.
        for (int y = 0; y < height; ++y)
            line[y] = image.constScanLine(y)[x];
        int sum = 0;
        for (int y = -radius; y <= radius; ++y)
            sum += line[std::clamp(y, 0, height - 1)];
        for (int y = 0; y < height; ++y) {
            image.scanLine(y)[x] = uchar(sum / span);
            sum += line[std::min(y + radius + 1, height - 1)] - line[std::max(y - radius, 0)];
        }
    }
}
