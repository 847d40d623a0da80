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

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    if (FInPopup)
        Anchors::Set(this, anchors);
    FFinalAnchors = anchors;
}

void TRadioPanel::SetColor(const QColor &color)
{
    FColor = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    update();
}

void TRadioPanel::SetBevelOuter(TBevelCut bevel)
{
    FBevelOuter = bevel;
    update();
}

void TRadioPanel::SetBevelInner(TBevelCut bevel)
{
    FBevelInner = bevel;
    update();
}

void TRadioPanel::SetBevelWidth(int width)
{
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

void TRadioPanel::FocusChanged(QWidget *old, QWidget *now)
{
    if (!now || now->window() != window())
        return;
    // A window that becomes active again gives the focus back to where it
    // was; that is no entering.
    const bool entering = Contains(now) && !Contains(old) && !FFocusWasInside;
    FFocusWasInside = Contains(now);
    if (entering && OnEnter)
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
