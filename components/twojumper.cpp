/*
 * Shows a jumper as a cached picture and toggles it on a click. The setters ignore an unchanged
 * value; otherwise they store it and request a repaint, drawing nothing themselves. A paint
 * compares all the picture's inputs with those it was last drawn from and, on a difference, takes
 * a match from a cache common to all jumpers or draws the jumper lying and turns it. That static
 * cache has no lock, so pictures must be prepared on the GUI thread.
 */
#include "twojumper.h"

#include "component.h"
#include "radiopanel.h"
#include "systemcolors.h"

#include <QAccessible>
#include <QPainter>

#include <utility>
#include <vector>

namespace {

bool IsVertical(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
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
    // Marks which state changed, not its new value, so it is set on opening too; the reader gets
    // the value from the interface's state().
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
    // Compared before FOrientation is overwritten: otUp to otLeft exchanges width and height, otUp
    // to otDown keeps them.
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

QImage TTwoJumper::DrawLying(qreal ratio) const
{
    const bool vertical = IsVertical(FOrientation);
    // An 18 x 34 vertical jumper is drawn as 34 x 18, and Turned() brings it back to 18 x 34.
    const QSize lying = vertical ? size().transposed() : size();
    return JumperPicture(lying, FClosed, Look()).Rasterise(ratio, BackgroundColor());
}

JumperPicture::Look TTwoJumper::Look() const
{
    return {FBaseColor, FJumperColor, FPinColor, FBorderStyle};
}

QImage TTwoJumper::Turned(const QImage &lying) const
{
    if (FOrientation == otUp)
        return lying;
    const int w = lying.width();
    const int h = lying.height();
    const bool vertical = IsVertical(FOrientation);
    QImage turned(vertical ? h : w, vertical ? w : h, QImage::Format_RGB32);
    uchar *const target = turned.bits();
    const qsizetype stride = turned.bytesPerLine();
    const auto put = [target, stride](int x, int y, QRgb pixel) {
        reinterpret_cast<QRgb *>(target + y * stride)[x] = pixel;
    };
    // In a 34 x 18 picture the pixel at (0, 0) goes to (33, 17) for otDown, (0, 33) for otLeft and
    // (17, 0) for otRight. Source lines are read as QRgb, so the lying picture must have 32 bits
    // per pixel.
    for (int y = 0; y < h; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(lying.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (FOrientation) {
            case otUp: put(x, y, source[x]); break;
            case otDown: put(w - 1 - x, h - 1 - y, source[x]); break;
            case otLeft: put(y, w - 1 - x, source[x]); break;
            case otRight: put(h - 1 - y, x, source[x]); break;
            }
        }
    }
    return turned;
}

TTwoJumper::PictureInputs TTwoJumper::CurrentInputs(qreal ratio) const
{
    return {size(), ratio, FOrientation, FClosed, FBaseColor, FJumperColor, FPinColor, BackgroundColor(), FBorderStyle};
}

void TTwoJumper::PreparePicture()
{
    const qreal ratio = devicePixelRatioF();
    const PictureInputs inputs = CurrentInputs(ratio);
    if (inputs == FDrawnFrom && !FShowBitmap.isNull())
        return;
    FShowBitmap = SharedPicture(inputs);
    FDrawnFrom = inputs;
}

QImage TTwoJumper::SharedPicture(const PictureInputs &inputs)
{
    // A panel's jumpers mostly look alike: they share one picture each way
    // they look, rather than each keeping a copy.
    static std::vector<std::pair<PictureInputs, QImage>> recent;
    for (const auto &[drawnFrom, picture] : recent) {
        if (drawnFrom == inputs)
            return picture;
    }
    QImage picture = Turned(DrawLying(inputs.Ratio));
    // Set after turning, because the new image made by Turned() starts with a ratio of 1.
    picture.setDevicePixelRatio(inputs.Ratio);
    constexpr size_t Kept = 16;
    // At 16 entries the one inserted first goes, however recently it was used; jumpers showing it
    // still hold their own reference to its pixels.
    if (recent.size() == Kept)
        recent.erase(recent.begin());
    recent.emplace_back(inputs, picture);
    return picture;
}

void TTwoJumper::paintEvent(QPaintEvent *)
{
    PreparePicture();
    if (FAxisChanged) {
        // Cleared before the resize, so one change of axis swaps the sides once; the paint that
        // follows the resize draws for the new size.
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
    // Toggles first, so that the panel's radio pass and then the OnClick handler both find the new
    // state.
    SetClosed(!FClosed);
    if (Component::IsClass(parent(), "TRadioPanel")) {
        auto *panel = static_cast<TRadioPanel *>(parent());
        if (panel->RadioEnabled())
            panel->SelectJumper(this);
    }
    TGraphicControl::Click();
}
