#include "boardhighlight.h"

#include "boardimage.h"
#include "component.h"
#include "popupform.h"
#include "radiopanel.h"
#include "tapplication.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace MessageBoxFlags;

namespace {

struct Appearance
{
    QColor Color;
    float Dim;
    float Medium;
    float Bright;
};

Appearance AppearanceOf(THighlightType type)
{
    switch (type) {
    case htOptions: return {QColor(0, 0, 255), 0.25f, 0.5f, 1.0f};
    case htCalibration: return {QColor(255, 0, 0), 0.5f, 0.75f, 1.0f};
    case htSettings: break;
    }
    return {QColor(255, 255, 0), 0.5f, 0.75f, 1.0f};
}

quint8 Blend(float base, float color, float t)
{
    const float value = std::nearbyintf(base * (1.0f - t) + color * t);
    return quint8(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : TRefusingGraphicControl(parent)
{
    resize(65, 65);
    setMouseTracking(false);
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() = default;

QString TBoardHighlight::StripAmpersands(const QString &text)
{
    QString stripped = text;
    return stripped.remove(QLatin1Char('&'));
}

QString TBoardHighlight::MakeNameStem(const QString &title)
{
    if (title.isEmpty() || Component::IsValidIdent(title))
        return title;
    QString stem = title;
    while (!stem.isEmpty() && !Component::IsIdentStart(stem.front()))
        stem.remove(0, 1);
    for (int i = 1; i < stem.size();) {
        if (Component::IsIdentChar(stem.at(i)))
            ++i;
        else
            stem.remove(i, 1);
    }
    return stem;
}

void TBoardHighlight::SetTitle(const QString &title)
{
    SetTitle(title, title);
}

void TBoardHighlight::SetTitle(const QString &title, const QString &untranslatedTitle)
{
    if (title == FTitle)
        return;
    const QString oldTitle = FTitle;
    FTitle = title;
    FCaptionText = StripAmpersands(title);
    FNameStem = MakeNameStem(untranslatedTitle);
    RetitleMenuItem(oldTitle);
}

void TBoardHighlight::SetHighlightType(THighlightType type)
{
    if (type == FHighlightType)
        return;
    FHighlightType = type;
    const Appearance appearance = AppearanceOf(type);
    FMarkerColor = appearance.Color;
    FDimStrength = appearance.Dim;
    FMediumStrength = appearance.Medium;
    FBrightStrength = appearance.Bright;
    update();
}

bool TBoardHighlight::ParentIsBoardImage() const
{
    return Component::IsClass(parent(), "TBoardImage");
}

bool TBoardHighlight::IsLinkedTo(const TBoardHighlight *other) const
{
    return other->FTitle == FTitle && other->FHighlightType == FHighlightType;
}

QList<TBoardHighlight *> TBoardHighlight::LinkedHighlights() const
{
    QList<TBoardHighlight *> linked;
    if (!ParentIsBoardImage())
        return linked;
    const QObjectList children = parent()->children();
    for (QObject *child : children) {
        if (Component::IsClass(child, "TBoardHighlight") && IsLinkedTo(static_cast<TBoardHighlight *>(child)))
            linked.append(static_cast<TBoardHighlight *>(child));
    }
    return linked;
}

bool TBoardHighlight::SetRadioPanel(TRadioPanel *panel)
{
    if (panel == FRadioPanel)
        return true;
    if (!panel) {
        FRadioPanel = nullptr;
        return true;
    }
    if (QWidget *owner = parentWidget()) {
        for (QObject *child : owner->children()) {
            if (!Component::IsClass(child, "TBoardHighlight") || child == this)
                continue;
            auto *other = static_cast<TBoardHighlight *>(child);
            if (other->RadioPanel() != panel || IsLinkedTo(other))
                continue;
            const QString refusal =
                tr("%1 has already been assigned to %2.").arg(panel->objectName(), other->objectName());
            if (Component::Designing(owner))
                TApplication::MessageBox(refusal, QString(), MB_OK | MB_ICONERROR);
            else
                qWarning().noquote() << QStringLiteral("TBoardHighlight %1: %2").arg(objectName(), refusal);
            return false;
        }
    }
    FRadioPanel = panel;
    if (!Component::Designing(this) || Component::Loading(this))
        return true;
    for (TBoardHighlight *other : LinkedHighlights()) {
        if (other == this || other->RadioPanel() == panel)
            continue;
        const QString question = tr("%1's RadioPanel property changed. Synchronize linked component %2?")
                                     .arg(objectName(), other->objectName());
        if (TApplication::MessageBox(question, QString(), MB_YESNO | MB_ICONQUESTION) == IDYES)
            other->LinkRadioPanel(panel);
    }
    return true;
}

std::optional<bool> TBoardHighlight::WriteOwnProperty(int index, void *value)
{
    static const int radioPanel = staticMetaObject.indexOfProperty("RadioPanel") - staticMetaObject.propertyOffset();
    if (index != radioPanel)
        return std::nullopt;
    return SetRadioPanel(*static_cast<TRadioPanel **>(value));
}

void TBoardHighlight::MouseEnter(int fromLinked)
{
    if (FLit)
        return;
    FLit = true;
    update();
    if (FCreatePopup)
        ShowPopup();
    if (fromLinked == 0) {
        for (TBoardHighlight *linked : LinkedHighlights())
            linked->MouseEnter(1);
    }
}

void TBoardHighlight::MouseLeave(int fromLinked)
{
    if (!FLit)
        return;
    if (FPopup && !FPinned) {
        if (FPopup->PointerInside()) {
            FPopup->SetCloseOnLeave(true);
            Pin();
        } else {
            FPopup->close();
        }
    }
    if (fromLinked == 0) {
        for (TBoardHighlight *linked : LinkedHighlights())
            linked->MouseLeave(1);
    }
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    Pin();
}

void TBoardHighlight::Pin()
{
    // A closed popup stays closed: pinning it would check the menu item of a
    // window nobody sees (a click on the marker right after closing it).
    if (FPopup && FPopup->isVisible()) {
        FPinned = true;
        CheckMenuItem(true);
    }
    for (TBoardHighlight *linked : LinkedHighlights())
        linked->PinAndFocus();
    if (!ParentIsBoardImage())
        PinAndFocus();
    ReportPopupState();
}

void TBoardHighlight::PinAndFocus()
{
    if (!FPopup || !FPopup->isVisible())
        return;
    FPinned = true;
    CheckMenuItem(true);
    FPopup->BringToFront();
}

void TBoardHighlight::SetPopupActive(bool active, bool propagate)
{
    FPopupActive = active;
    raise();
    update();
    if (!propagate || !ParentIsBoardImage())
        return;
    // Bringing a highlight to the front moves it to the end of the list, so
    // the walk stays on the same index and shortens instead.
    int count = int(parent()->children().size());
    for (int index = 0; index < count;) {
        QObject *child = parent()->children().value(index);
        auto *linked = Component::IsClass(child, "TBoardHighlight") ? static_cast<TBoardHighlight *>(child) : nullptr;
        if (linked && linked != this && IsLinkedTo(linked)) {
            linked->SetPopupActive(active, false);
            --count;
        } else {
            ++index;
        }
    }
}

void TBoardHighlight::Unlight()
{
    FLit = false;
    update();
}

QImage TBoardHighlight::CaptureUnder(qreal ratio) const
{
    if (ParentIsBoardImage())
        return static_cast<const TBoardImage *>(parent())->Snapshot(geometry(), ratio);
    QImage image(int(std::nearbyint(width() * ratio)), int(std::nearbyint(height() * ratio)), QImage::Format_RGB32);
    const QWidget *behind = parentWidget() ? parentWidget() : this;
    image.fill(behind->palette().color(behind->backgroundRole()));
    image.setDevicePixelRatio(ratio);
    return image;
}

void TBoardHighlight::BuildStateBitmaps()
{
    FDimBitmap = RingedCapture(FDimStrength, false);
    FBrightBitmap = QImage();
    FMediumBitmap = QImage();
}

QImage TBoardHighlight::RingedCapture(float strength, bool bright) const
{
    // Built at the screen's device-pixel ratio, so the ring is drawn on the
    // device pixels rather than enlarged from a 1x picture.
    QImage image = CaptureUnder(devicePixelRatioF());
    PaintMarkerRing(image, image.width() - 1, image.height() - 1, strength, FMarkerColor, bright);
    return image;
}

const QImage &TBoardHighlight::DrawnOnce(QImage &picture, float strength, bool bright) const
{
    if (picture.isNull() && !FDimBitmap.isNull())
        picture = RingedCapture(strength, bright);
    return picture;
}

const QImage &TBoardHighlight::MediumBitmap() const
{
    return DrawnOnce(FMediumBitmap, FMediumStrength, false);
}

const QImage &TBoardHighlight::BrightBitmap() const
{
    return DrawnOnce(FBrightBitmap, FBrightStrength, true);
}

void TBoardHighlight::PaintMarkerRing(QImage &image, int xMax, int yMax, float strength, const QColor &color,
                                      bool bright)
{
    // A marker thinner than two pixels has no inside to ring: it shows the
    // picture under it unchanged.
    if (xMax < 1 || yMax < 1 || image.isNull())
        return;
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    const float sx = 2.0f / float(xMax);
    const float sy = 2.0f / float(yMax);
    const float red = float(color.red());
    const float green = float(color.green());
    const float blue = float(color.blue());
    const int columns = std::min(xMax + 1, image.width());
    const int rows = std::min(yMax + 1, image.height());
    // The same for every row; computed as the row loop would, so d is too.
    std::vector<float> fxSquared(size_t(std::max(columns, 0)));
    for (int x = 0; x < columns; ++x) {
        const float fx = float(x) * sx - 1.0f;
        fxSquared[size_t(x)] = fx * fx;
    }
    for (int y = 0; y < rows; ++y) {
        uchar *row = image.scanLine(y);
        const float fy = float(y) * sy - 1.0f;
        const float fySquared = fy * fy;
        for (int x = 0; x < columns; ++x) {
            const float d = fxSquared[size_t(x)] + fySquared;
            if (d >= 1.0f)
                continue;
            uchar *pixel = row + 4 * x;
            float baseBlue = pixel[0];
            float baseGreen = pixel[1];
            float baseRed = pixel[2];
            float t = 0.16f;
            if (d >= 0.5929f) {
                const float r = std::sqrt(d);
                t = 1.0f - 8.0f * std::fabs(r - 0.875f);
                if (bright) {
                    t = 2.0f * t;
                    if (t > 1.0f) {
                        // The fourth byte stays as it is: a cleared one
                        // would draw the pixel black.
                        baseBlue = baseGreen = baseRed = 255.0f;
                        t = 2.0f - t;
                    }
                }
            }
            t = t * strength;
            pixel[0] = Blend(baseBlue, blue, t);
            pixel[1] = Blend(baseGreen, green, t);
            pixel[2] = Blend(baseRed, red, t);
        }
    }
}

const QImage &TBoardHighlight::StateBitmap() const
{
    if (FLit && FPopupActive)
        return BrightBitmap();
    if (FLit != FPopupActive)
        return MediumBitmap();
    return FDimBitmap;
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    if (Component::Designing(this)) {
        BuildStateBitmaps();
    } else if (!FBitmapsReady) {
        BuildStateBitmaps();
        if (ParentIsBoardImage()) {
            FLinkedMenu = static_cast<TBoardImage *>(parent())->Menu();
            RegisterMenuItem();
        } else {
            FLinkedMenu = nullptr;
        }
        FBitmapsReady = true;
        // Drawn while nothing waits for them, so that the popup's first
        // showing only copies the jumper pictures.
        if (FRadioPanel)
            QTimer::singleShot(0, FRadioPanel, &TRadioPanel::PrepareJumperPictures);
    } else if (FDimBitmap.devicePixelRatio() != devicePixelRatioF()) {
        // Moved to a screen of another pixel density.
        BuildStateBitmaps();
    }
    QPainter(this).drawImage(0, 0, StateBitmap());
}

void TBoardHighlight::enterEvent(QEnterEvent *)
{
    // Back before the leaving was decided, or a menu's pointer grab has
    // ended over the marker: the pointer never left.
    FLeaveTimer.stop();
    if (FPointerInside)
        return;
    FPointerInside = true;
    MouseEnter(0);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    // A menu that opens grabs the pointer, which still rests on the marker:
    // whether it left is decided once the menus are gone.
    if (QApplication::activePopupWidget()) {
        QTimer::singleShot(0, this, &TBoardHighlight::FollowPointerAfterMenu);
        return;
    }
    StartLeaving();
}

// Where the pointer went is told by the enter event of the widget it went to,
// which may come a little after this leave (from another window): the
// decision waits for it.
void TBoardHighlight::StartLeaving()
{
    if (!FLeaveTimer.isActive())
        FLeaveTimer.start(LeaveDecisionDelay, this);
}

void TBoardHighlight::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != FLeaveTimer.timerId()) {
        TGraphicControl::timerEvent(event);
        return;
    }
    FLeaveTimer.stop();
    if (!FPointerInside)
        return;
    FPointerInside = false;
    MouseLeave(0);
}

void TBoardHighlight::FollowPointerAfterMenu()
{
    if (QWidget *menu = QApplication::activePopupWidget()) {
        menu->installEventFilter(this);
        return;
    }
    // The enter event that ends the grab over the marker may come before
    // this or after it.
    if (FPointerInside && !underMouse())
        StartLeaving();
}

bool TBoardHighlight::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // The next menu of the bar opens after this one has closed.
        QTimer::singleShot(0, this, &TBoardHighlight::FollowPointerAfterMenu);
    }
    return TGraphicControl::eventFilter(watched, event);
}
