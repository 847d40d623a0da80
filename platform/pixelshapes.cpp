#include "pixelshapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One row of a shape: pixels `left` to `right`; empty when left > right.
struct Span
{
    int left;
    int right;
};

// The rows of a rounded box of the given size. A pixel belongs to the shape
// when its centre lies inside; the lower half mirrors the upper, and each row
// mirrors its left end, so the four corners are alike.
std::vector<Span> RoundRectSpans(const QSize &size, const QSize &corner)
{
    const int width = size.width();
    const int height = size.height();
    const double rx = std::min(corner.width(), width) / 2.0;
    const double ry = std::min(corner.height(), height) / 2.0;
    std::vector<Span> spans(std::size_t(height), Span{0, width - 1});
    if (rx <= 0 || ry <= 0)
        return spans;
    for (int row = 0; row < (height + 1) / 2; ++row) {
        const double above = ry - (row + 0.5);
        if (above <= 0)
            break;
        const double halfWidth = rx * std::sqrt(1.0 - (above * above) / (ry * ry));
        // A tiny allowance keeps centres that lie on the curve inside.
        const int inset = int(std::ceil(rx - halfWidth - 0.5 - 1e-9));
        const Span span{inset, width - 1 - inset};
        spans[std::size_t(row)] = span;
        spans[std::size_t(height - 1 - row)] = span;
    }
    return spans;
}

void FillRow(QImage &image, int y, int left, int right, QRgb colour)
{
    if (y < 0 || y >= image.height())
        return;
    left = std::max(left, 0);
    right = std::min(right, image.width() - 1);
    if (left > right)
        return;
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
    std::fill(row + left, row + right + 1, colour);
}

} // namespace

namespace PixelShapes {

void FillRoundRect(QImage &image, const QRect &box, const QSize &corner, const QColor &pen, const QColor &brush)
{
    if (box.isEmpty())
        return;
    const std::vector<Span> spans = RoundRectSpans(box.size(), corner);
    const int last = int(spans.size()) - 1;
    for (int row = 0; row <= last; ++row) {
        const Span span = spans[std::size_t(row)];
        const int y = box.top() + row;
        FillRow(image, y, box.left() + span.left, box.left() + span.right, pen.rgb());
        if (row == 0 || row == last)
            continue;
        // Inside the outline: not at the row's ends and under the rows above and below.
        const Span up = spans[std::size_t(row - 1)];
        const Span down = spans[std::size_t(row + 1)];
        const int left = std::max({span.left + 1, up.left, down.left});
        const int right = std::min({span.right - 1, up.right, down.right});
        FillRow(image, y, box.left() + left, box.left() + right, brush.rgb());
    }
}

} // namespace PixelShapes
