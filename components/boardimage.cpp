/*
 * Draws the card picture and keeps the panel's size, background handling and position in step with
 * it. Changes to the picture or to its scale, centre, stretch and transparency options meet in
 * HandlePictureChange, which settles the derived state before asking for a repaint. Painting and
 * Snapshot both use DrawingRect, so a copy lines up with the board. The layout position must be
 * recorded before the first centring moves the panel, which is why both the show and the paint
 * paths call TakeLayout first.
 */
#include "boardimage.h"

#include "boardhighlight.h"
#include "component.h"
#include "showfirsthighlightevent.h"
#include "systemcolors.h"
#include "windowsystem.h"

#include <QPainter>

#include <cmath>

TBoardImage::TBoardImage(QWidget *parent)
    : TCustomPanel(parent)
{
    resize(105, 105);
    // A panel's own button-face background, where the picture does not reach.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SystemColors::BtnFace());
    setPalette(colours);
    // SetPicture only assigns; the recalculation and repaint come through this callback.
    FPicture.OnChange = [this] { HandlePictureChange(); };
    // Lets eventFilter see the resizes of the parent given at construction.
    if (parent)
        parent->installEventFilter(this);
}

void TBoardImage::SetPicture(const TPicture *picture)
{
    const TPicture empty;
    FPicture.Assign(picture ? *picture : empty);
}

void TBoardImage::SetScale(bool scale)
{
    if (scale == FScale)
        return;
    FScale = scale;
    HandlePictureChange();
}

void TBoardImage::SetCenter(bool center)
{
    if (center == FCenter)
        return;
    FCenter = center;
    HandlePictureChange();
}

void TBoardImage::SetStretch(bool stretch)
{
    if (stretch == FStretch)
        return;
    FStretch = stretch;
    HandlePictureChange();
}

void TBoardImage::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    HandlePictureChange();
}

void TBoardImage::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    int newWidth = width();
    int newHeight = height();
    if (FAutoSize && CanAutoSize(newWidth, newHeight))
        resize(newWidth, newHeight);
}

void TBoardImage::HandlePictureChange()
{
    const int pictureWidth = FPicture.Width();
    const int pictureHeight = FPicture.Height();
    // Guards the division and keeps the last ratio for an empty picture. A picture 400 wide and
    // 300 high gives 0.75.
    if (pictureWidth > 0 && pictureHeight > 0) {
        const double ratio = double(pictureHeight) / double(pictureWidth);
        FAspectRatio = std::isfinite(ratio) ? ratio : 1.0;
        if (FAutoSize)
            setGeometry(x(), y(), pictureWidth, pictureHeight);
    }
    if (FPicture.HasGraphic()) {
        if (!FPicture.IsMetafile() && !FPicture.IsIcon())
            FPicture.SetTransparent(FTransparent);
        // Measured after any automatic resize. An opaque widget gets no background erase from Qt,
        // so a picture of 100 by 80 in a panel of 105 by 105 must not claim it unless stretched,
        // or stale pixels would show around it.
        const bool covers = FStretch || (pictureWidth >= width() && pictureHeight >= height());
        setAttribute(Qt::WA_OpaquePaintEvent, !FPicture.Transparent() && covers);
        if (RealizePicturePalette() && FPainting)
            repaint();
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // A change raised while drawing must not schedule another paint, or painting could keep
    // triggering itself.
    if (!FPainting)
        update();
}

bool TBoardImage::RealizePicturePalette()
{
    if (!isVisible() || Component::Loading(this) || !FPicture.HasGraphic() || !FPicture.PaletteModified())
        return false;
    // No graphic here ever carries a palette to realise.
    FPicture.SetPaletteModified(false);
    return false;
}

QRect TBoardImage::DrawingRect() const
{
    if (FStretch)
        return rect();
    const int pictureWidth = FPicture.Width();
    const int pictureHeight = FPicture.Height();
    // A picture larger than the panel gets a negative offset and is cropped on both sides: 140 in
    // a width of 100 starts at -20.
    if (FCenter)
        return QRect((width() - pictureWidth) / 2, (height() - pictureHeight) / 2, pictureWidth, pictureHeight);
    return QRect(0, 0, pictureWidth, pictureHeight);
}

bool TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
    // At design time an empty picture leaves the caller's sizes as they are, so the panel does not
    // shrink to nothing.
    if (Component::Designing(this) && (FPicture.Width() <= 0 || FPicture.Height() <= 0))
        return true;
    newWidth = FPicture.Width();
    newHeight = FPicture.Height();
    return true;
}

unsigned TBoardImage::GetPalette() const
{
    return FPicture.HasGraphic() ? FPicture.Palette() : 0;
}

QSize TBoardImage::ParentOuterSize() const
{
    QWidget *parent = parentWidget();
    // The client area of a main window stands for the window itself.
    if (QWidget *window = parent ? parent->parentWidget() : nullptr; window && ClientArea(window) == parent)
        parent = window;
    if (!parent)
        return size();
    // A window is measured with its frame, other parents by their plain size.
    return parent->isWindow() ? parent->frameGeometry().size() : parent->size();
}

// Returns true only if the panel moved, which lets paintEvent carry on once it is in place. An
// outer size of 800 by 600 and a panel of 400 by 300 give 200, 150.
bool TBoardImage::CenterOnParent()
{
    const QSize outer = ParentOuterSize();
    const QPoint centred((outer.width() - width()) / 2, (outer.height() - height()) / 2);
    if (centred == pos())
        return false;
    move(centred);
    return true;
}

// Only the first call records anything; later centring moves must not overwrite the position that
// popup placement subtracts.
void TBoardImage::TakeLayout()
{
    if (FLayoutTaken)
        return;
    FLayoutLeft = x();
    FLayoutTop = y();
    FLayoutTaken = true;
}

void TBoardImage::DrawPicture(QPainter &painter)
{
    // The previous value is restored, also when drawing throws, so a nested draw does not clear
    // the flag for the outer one.
    const bool wasPainting = FPainting;
    FPainting = true;
    try {
        FPicture.StretchDraw(painter, DrawingRect());
    } catch (...) {
        FPainting = wasPainting;
        throw;
    }
    FPainting = wasPainting;
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    TakeLayout();
    const bool designing = Component::Designing(this);
    // A move during the paint would leave the old place half drawn: the move
    // repaints the image at its new place instead.
    if (FCenterOnForm && !designing && CenterOnParent()) {
        update();
        return;
    }
    QPainter painter(this);
    if (designing) {
        if (FScale)
            resize(width(), int(std::nearbyint(width() * FAspectRatio)));
        painter.setPen(Qt::DashLine);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    DrawPicture(painter);
}

QImage TBoardImage::Snapshot(const QRect &area, qreal ratio) const
{
    // At the screen's device-pixel ratio the copy stays as sharp as the board.
    const QSize pixels(int(std::nearbyint(area.width() * ratio)), int(std::nearbyint(area.height() * ratio)));
    QImage image(pixels, QImage::Format_RGB32);
    // Where the picture does not reach, the image's own background shows.
    image.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        // Scaling before translating keeps the shift in panel coordinates. With the area at 40, 30
        // and a ratio of 2, the point 50, 30 lands on pixel 20, 0.
        painter.scale(ratio, ratio);
        painter.translate(-area.topLeft());
        FPicture.StretchDraw(painter, DrawingRect());
    }
    // Set after the painter is gone: a painter on an image that already has a ratio applies it
    // itself, which would scale the drawing twice.
    image.setDevicePixelRatio(ratio);
    return image;
}

bool TBoardImage::eventFilter(QObject *watched, QEvent *event)
{
    // Follow the window at once rather than at the next paint, which may never
    // come for a part of the window that stays exposed.
    if (watched == parentWidget() && event->type() == QEvent::Resize && FCenterOnForm && FLayoutTaken
        && !Component::Designing(this))
        CenterOnParent();
    // The resize is only observed; the event still goes on to the parent.
    return TCustomPanel::eventFilter(watched, event);
}

bool TBoardImage::event(QEvent *event)
{
    // Centred before its first paint, so the photograph is drawn once, in
    // place; the layout position is still the one the layout gave.
    if (event->type() == QEvent::Show && FCenterOnForm && !Component::Designing(this)) {
        TakeLayout();
        CenterOnParent();
    }
    if (event->type() == TShowFirstHighlightEvent::WM_SHOWFIRSTHIGHLIGHT) {
        ShowFirstHighlight(static_cast<TShowFirstHighlightEvent *>(event)->WParam);
        return true;
    }
    return TCustomPanel::event(event);
}

void TBoardImage::ShowFirstHighlight(int wParam)
{
    // FFirst is a QPointer, so it is null both when unset and after the highlight is destroyed.
    if (!FFirst)
        return;
    FFirst->MouseEnter(wParam);
    FFirst->Click();
    FFirst->MouseLeave(wParam);
}
