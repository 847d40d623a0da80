/*
 * Presents a board highlight to assistive technology by layering its caption and popup state over
 * what QAccessibleWidget already reports. Text and state are read from the highlight at each
 * query, so nothing is cached here, while a press drives the highlight's own enter, click and
 * leave handlers in that order.
 */
#include "boardhighlightaccessible.h"

#include "boardhighlight.h"

TBoardHighlightAccessible::TBoardHighlightAccessible(TBoardHighlight *highlight)
    : QAccessibleWidget(highlight, QAccessible::Button)
{
}

TBoardHighlight *TBoardHighlightAccessible::Highlight() const
{
    // The unchecked cast holds because the constructor accepts nothing but a TBoardHighlight.
    return static_cast<TBoardHighlight *>(widget());
}

QString TBoardHighlightAccessible::text(QAccessible::Text t) const
{
    QString value = QAccessibleWidget::text(t);
    // A name the base class already supplies wins over the caption.
    if (t == QAccessible::Name && value.isEmpty())
        value = Highlight()->CaptionText();
    return value;
}

QAccessible::State TBoardHighlightAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Highlight()->PopupShown();
    state.checkable = true;
    state.checked = Highlight()->PopupPinned();
    return state;
}

QStringList TBoardHighlightAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
}

void TBoardHighlightAccessible::doAction(const QString &actionName)
{
    if (actionName != QAccessibleActionInterface::pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!widget()->isEnabled())
        return;
    // Without a pointer the popup needs the hover a mouse would give first.
    TBoardHighlight *highlight = Highlight();
    highlight->MouseEnter(0);
    highlight->Click();
    highlight->MouseLeave(0);
}
