/*
 * Draws a panel with an optional border line and two bevels, and keeps its colour, font and tab
 * order in Qt's own widget state. The bevel and border setters store a field and recompute the
 * contents margins, and paintEvent later draws from the same fields, so margins and drawing have
 * to agree. Colour changes meet in ApplyColor, which keeps FColor and the palette in step.
 * SelectJumper treats the jumper children as one group.
 */
#include "radiopanel.h"

#include "component.h"
#include "systemcolors.h"
#include "twojumper.h"

#include <QEvent>
#include <QPainter>

TRadioPanel::TRadioPanel(QWidget *parent)
    : TCustomPanel(parent)
    , FColor(SystemColors::BtnFace())
{
    SetAnchors(akLeft | akTop);
    resize(194, 100);
    setVisible(false);
    // FColor already holds this colour, so the palette test in ApplyColor decides whether anything
    // is set.
    ApplyColor(FColor);
}

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    if (FInPopup)
        Anchors::Set(this, anchors);
    FFinalAnchors = anchors;
}

void TRadioPanel::SetColor(const QColor &color)
{
    FParentColor = false;
    ApplyColor(color);
}

// Leaves FParentColor alone, because SetColor and SetParentColor share it with opposite settings
// of that flag.
void TRadioPanel::ApplyColor(const QColor &color)
{
    if (color == FColor && palette().color(QPalette::Window) == color)
        return;
    FColor = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    update();
}

namespace {

// Stores `value` and refreshes the panel; the same value does nothing.
template <typename T, typename Refresh>
void Change(T &field, T value, Refresh refresh)
{
    if (field == value)
        return;
    // Stored before the refresh, because UpdateMargins reads the fields.
    field = value;
    refresh();
}

} // namespace

void TRadioPanel::SetBevelOuter(TBevelCut bevel)
{
    Change(FBevelOuter, bevel, [this] { UpdateMargins(); });
}

void TRadioPanel::SetBevelInner(TBevelCut bevel)
{
    Change(FBevelInner, bevel, [this] { UpdateMargins(); });
}

void TRadioPanel::SetBevelWidth(int width)
{
    Change(FBevelWidth, width, [this] { UpdateMargins(); });
}

void TRadioPanel::SetBorderWidth(int width)
{
    Change(FBorderWidth, std::max(width, 0), [this] { UpdateMargins(); });
}

void TRadioPanel::SetBorderStyle(TBorderStyle style)
{
    Change(FBorderStyle, style, [this] { UpdateMargins(); });
}

void TRadioPanel::UpdateMargins()
{
    const int bevels = (FBevelOuter != bvNone) + (FBevelInner != bvNone);
    // With a single border, BorderWidth 3 and two bevels of width 2 this gives 1 + 3 + 2 * 2 = 8.
    const int margin = (FBorderStyle == bsSingle) + FBorderWidth + bevels * FBevelWidth;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void TRadioPanel::SetParentColor(bool follow)
{
    FParentColor = follow;
    // Without a parent only the flag is kept; changeEvent calls again once the panel gets one.
    if (follow && parentWidget())
        ApplyColor(parentWidget()->palette().color(QPalette::Window));
}

void TRadioPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange && FParentColor)
        SetParentColor(true);
    TCustomPanel::changeEvent(event);
}

void TRadioPanel::SetParentFont(bool follow)
{
    QFont own = font();
    // A font that resolves nothing is the parent's.
    own.setResolveMask(follow ? 0 : QFont::AllPropertiesResolved);
    setFont(own);
}

void TRadioPanel::SetTabStop(bool stop)
{
    // Changes just the tab bit, so a panel that takes focus by click keeps doing so.
    setFocusPolicy(stop ? Qt::FocusPolicy(focusPolicy() | Qt::TabFocus)
                        : Qt::FocusPolicy(focusPolicy() & ~Qt::TabFocus));
}

void TRadioPanel::SetTabOrder(int order)
{
    // Stored first, because this panel is itself among the siblings collected below. Orders 2, -1
    // and 0 link the panel with 0 to the one with 2 and leave out the -1; equal orders keep their
    // child order.
    FTabOrder = order;
    if (!parentWidget())
        return;
    QList<TRadioPanel *> ordered;
    for (TRadioPanel *sibling : parentWidget()->findChildren<TRadioPanel *>(Qt::FindDirectChildrenOnly)) {
        if (sibling->FTabOrder >= 0)
            ordered.append(sibling);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const TRadioPanel *a, const TRadioPanel *b) { return a->FTabOrder < b->FTabOrder; });
    for (qsizetype i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
    bool changed = false;
    for (QObject *child : children()) {
        if (!Component::IsClass(child, "TTwoJumper"))
            continue;
        auto *sibling = static_cast<TTwoJumper *>(child);
        const bool target = sibling == jumper;
        // Compared before SetClosed, so choosing the jumper that is already the sole closed one
        // raises no event.
        if (sibling->Closed() != target)
            changed = true;
        sibling->SetClosed(target);
    }
    if (changed && OnRadioChange)
        OnRadioChange(jumper);
}

void TRadioPanel::PrepareJumperPictures()
{
    for (QObject *child : children()) {
        if (Component::IsClass(child, "TTwoJumper"))
            static_cast<TTwoJumper *>(child)->PreparePicture();
    }
}

// Shrinks `rect` by one pixel per side for each ring, so the caller goes on inside the bevel: 194
// x 100 with width 2 becomes 190 x 96.
void TRadioPanel::DrawBevel(QPainter &painter, QRect &rect, TBevelCut cut) const
{
    if (cut == bvNone)
        return;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor topLeft = cut == bvRaised ? light : dark;
    const QColor bottomRight = cut == bvRaised ? dark : light;
    for (int i = 0; i < FBevelWidth && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

void TRadioPanel::paintEvent(QPaintEvent *)
{
    if (Component::Designing(this) && !FDesignHidden) {
        // A panel placed in a designer is stored hidden.
        FDesignHidden = true;
        setVisible(false);
    }
    QPainter painter(this);
    painter.fillRect(rect(), FColor);
    QRect bevel = rect();
    if (FBorderStyle == bsSingle) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1.
        painter.drawRect(bevel.adjusted(0, 0, -1, -1));
        bevel.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, bevel, FBevelOuter);
    bevel.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    DrawBevel(painter, bevel, FBevelInner);
}
