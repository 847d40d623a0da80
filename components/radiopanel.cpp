#include "radiopanel.h"

#include "component.h"
#include "systemcolors.h"
#include "twojumper.h"

#include <QApplication>
#include <QPainter>

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent)
    , FColor(SystemColors::BtnFace())
{
    Anchors::Set(this, akLeft | akTop);
    resize(194, 100);
    setVisible(false);
    SetColor(FColor);
    connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

// The application's focus signal outlives the panel's own part: a focus change
// while the base destructors run would reach a half-destroyed panel.
TRadioPanel::~TRadioPanel()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    if (FInPopup)
        Anchors::Set(this, anchors);
    FFinalAnchors = anchors;
}

void TRadioPanel::SetColor(const QColor &color)
{
    if (color == FColor && palette().color(QPalette::Window) == color)
        return;
    FColor = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    update();
}

void TRadioPanel::SetBevelOuter(TBevelCut bevel)
{
    if (bevel == FBevelOuter)
        return;
    FBevelOuter = bevel;
    update();
}

void TRadioPanel::SetBevelInner(TBevelCut bevel)
{
    if (bevel == FBevelInner)
        return;
    FBevelInner = bevel;
    update();
}

void TRadioPanel::SetBevelWidth(int width)
{
    if (width == FBevelWidth)
        return;
    FBevelWidth = width;
    update();
}

void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
    bool changed = false;
    for (QObject *child : children()) {
        if (!Component::IsClass(child, "TTwoJumper"))
            continue;
        auto *sibling = static_cast<TTwoJumper *>(child);
        const bool target = sibling == jumper;
        if (sibling->Closed() != target)
            changed = true;
        sibling->SetClosed(target);
    }
    if (changed && OnRadioChange)
        OnRadioChange(jumper);
}

bool TRadioPanel::Contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void TRadioPanel::FocusChanged(QWidget *, QWidget *now)
{
    // Compared with the last focus of the same window rather than with `old`:
    // when a window is activated again, `old` lies in another window (or is
    // none) although the focus inside this window never moved.
    if (!now || now->window() != window())
        return;
    const bool cameFromOutside = !FLastFocus || FLastFocus->window() != now->window() || !Contains(FLastFocus);
    FLastFocus = now;
    if (OnEnter && Contains(now) && cameFromOutside)
        OnEnter(this);
}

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
    DrawBevel(painter, bevel, FBevelOuter);
    DrawBevel(painter, bevel, FBevelInner);
}
