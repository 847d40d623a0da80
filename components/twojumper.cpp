#include "twojumper.h"

#include "component.h"
#include "radiopanel.h"
#include "systemcolors.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>

namespace {

bool IsVertical(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
}

// Rounds to the nearest integer, halves to the even neighbour.
int Nearest(double value)
{
    return int(std::nearbyint(value));
}

// The box from (x1, y1) to (x2, y2) covers pixels x1..x2-1 and y1..y2-1.
QRect OutlineBox(int x1, int y1, int x2, int y2)
{
    return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

} // namespace

TTwoJumper::TTwoJumper(QWidget *parent)
    : TGraphicControl(parent)
    , FBaseColor(128, 128, 128)
    , FJumperColor(128, 0, 0)
    , FPinColor(255, 255, 0)
{
    resize(34, 18);
}

void TTwoJumper::SetClosed(bool closed)
{
    if (closed == FClosed)
        return;
    FClosed = closed;
    update();
    NotifyClosedChanged();
}

void TTwoJumper::NotifyClosedChanged()
{
    // Building an interface for every jumper is wasted while no screen reader listens.
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TTwoJumper::SetBaseColor(const QColor &color)
{
    if (color == FBaseColor)
        return;
    FBaseColor = color;
    update();
}

void TTwoJumper::SetPinColor(const QColor &color)
{
    if (color == FPinColor)
        return;
    FPinColor = color;
    update();
}

void TTwoJumper::SetJumperColor(const QColor &color)
{
    if (color == FJumperColor)
        return;
    FJumperColor = color;
    update();
}

void TTwoJumper::SetBorderStyle(TBorderStyle style)
{
    if (style == FBorderStyle)
        return;
    FBorderStyle = style;
    update();
}

void TTwoJumper::SetOrientation(TOrientationType orientation)
{
    if (orientation == FOrientation)
        return;
    if (IsVertical(orientation) != IsVertical(FOrientation))
        FAxisChanged = true;
    FOrientation = orientation;
    update();
}

QColor TTwoJumper::BackgroundColor() const
{
    if (const auto *panel =
            Component::IsClass(parent(), "TRadioPanel") ? static_cast<TRadioPanel *>(parent()) : nullptr)
        return panel->Color();
    return SystemColors::BtnFace();
}

void TTwoJumper::DrawLying(qreal ratio)
{
    const bool vertical = IsVertical(FOrientation);
    const int w = vertical ? height() : width();
    const int h = vertical ? width() : height();
    // The 1x shapes placed on the device-pixel grid: sharp edges and
    // one-pixel outlines on a high-density screen, the same picture at 1x.
    const auto device = [ratio](double value) { return Nearest(value * ratio); };
    FDrawBitmap = QImage(device(w), device(h), QImage::Format_RGB32);

    QPainter canvas(&FDrawBitmap);
    const QColor background = BackgroundColor();
    canvas.fillRect(0, 0, device(w), device(h), background);

    const QColor fill = FClosed ? FJumperColor : FBaseColor;
    canvas.setPen(QPen(FBorderStyle == bsSingle ? QColor(Qt::black) : fill, 0));
    canvas.setBrush(fill);
    if (FClosed) {
        canvas.drawRect(OutlineBox(0, 0, device(w), device(h)));
    } else {
        const double radius = (h / 2) / 2.0 * ratio;
        canvas.drawRoundedRect(OutlineBox(device(1), device(1), device(w - 1), device(h - 1)), radius, radius);
    }

    const int a = Nearest(w / 3.5);
    const int r = std::min(a / 3, Nearest(h / 4.0));
    const int cx = a + 1;
    const int cy = h / 2;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(FPinColor);
    canvas.drawEllipse(QRect(device(cx - r), device(cy - r), device(2 * r), device(2 * r)));
    canvas.drawEllipse(QRect(device(w - cx - r), device(cy - r), device(2 * r), device(2 * r)));
}

void TTwoJumper::Turn()
{
    const int w = FDrawBitmap.width();
    const int h = FDrawBitmap.height();
    const bool vertical = IsVertical(FOrientation);
    FShowBitmap = QImage(vertical ? h : w, vertical ? w : h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(FDrawBitmap.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (FOrientation) {
            case otUp: FShowBitmap.setPixel(x, y, source[x]); break;
            case otDown: FShowBitmap.setPixel(w - 1 - x, h - 1 - y, source[x]); break;
            case otLeft: FShowBitmap.setPixel(y, w - 1 - x, source[x]); break;
            case otRight: FShowBitmap.setPixel(h - 1 - y, x, source[x]); break;
            }
        }
    }
}

void TTwoJumper::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    DrawLying(ratio);
    Turn();
    FShowBitmap.setDevicePixelRatio(ratio);
    if (FAxisChanged) {
        FAxisChanged = false;
        // The first paint keeps a size that was set together with the orientation.
        if (FWasPainted)
            resize(height(), width());
    }
    QPainter(this).drawImage(0, 0, FShowBitmap);
    FWasPainted = true;
}

void TTwoJumper::Click()
{
    SetClosed(!FClosed);
    if (Component::IsClass(parent(), "TRadioPanel")) {
        auto *panel = static_cast<TRadioPanel *>(parent());
        if (panel->RadioEnabled())
            panel->SelectJumper(this);
    }
    TGraphicControl::Click();
}
