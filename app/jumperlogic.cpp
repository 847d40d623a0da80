// The card's jumper logic: keeps the jumper pictures of the IRQ, filter and
// base address panels in step with what the user enters, and the reverse.
#include "template.h"

#include "accessibledescription.h"
#include "cardfacts.h"
#include "component.h"
#include "hexaddress.h"
#include "popuphint.h"
#include "radiopanel.h"
#include "systemcolors.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"
#include "tlabel.h"
#include "twojumper.h"

#include <QPointer>

#include <algorithm>
#include <array>

namespace {

using namespace CardFacts;

// Filled by the panel-enter handlers. Guarded pointers: an entry is null until
// its panel was entered and again once its control is gone, and every handler
// skips null entries.
std::array<QPointer<TTwoJumper>, IRQJumperCount> IRQJumpers;
std::array<QPointer<TTwoJumper>, FilterCount> FilterJumpers;
std::array<QPointer<TCheckBox>, FilterCount> FilterChecks;

// The table index carried by a filter control, or -1 when it is none.
int FilterIndex(const QObject *sender)
{
    const int tag = Component::Tag(sender);
    return tag >= 0 && tag < FilterCount ? tag : -1;
}

// A click can reach a filter control before the focus ever entered its panel
// (a jumper takes no focus, and a window may get a click before its focus
// moves), so the panel's controls are registered then.
int RegisteredFilterIndex(TMainForm *form, QObject *sender)
{
    const int index = FilterIndex(sender);
    if (index >= 0 && (FilterJumpers[index].data() == sender || FilterChecks[index].data() == sender))
        return index;
    const QObject *panel = sender ? sender->parent() : nullptr;
    if (panel && panel == form->Filter1Panel)
        form->Filter1PanelEnter(form->Filter1Panel);
    else if (panel && panel == form->Filter2Panel)
        form->Filter2PanelEnter(form->Filter2Panel);
    else
        return -1;
    return FilterIndex(sender);
}

TTwoJumper *BaseJumper(const TRadioPanel *panel, int bit)
{
    return panel->findChild<TTwoJumper *>(QStringLiteral("BaseJumper%1").arg(bit), Qt::FindDirectChildrenOnly);
}

} // namespace

void TMainForm::IRQPanelEnter(QObject *)
{
    for (int i = 0; i < IRQJumperCount; ++i) {
        IRQJumpers[i] = findChild<TTwoJumper *>(QStringLiteral("IRQ%1").arg(i));
        if (IRQJumpers[i])
            Component::SetTag(IRQJumpers[i], i + 1);
    }
    // Silent: the jumpers keep showing the level chosen before.
    IRQBox->SetItemIndex(0);
}

void TMainForm::EnterFilters(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        FilterJumpers[i] = findChild<TTwoJumper *>(QStringLiteral("FilterJumper%1").arg(i));
        FilterChecks[i] = findChild<TCheckBox *>(QStringLiteral("FilterCheck%1").arg(i));
        if (FilterJumpers[i])
            Component::SetTag(FilterJumpers[i], i);
        if (FilterChecks[i])
            Component::SetTag(FilterChecks[i], i);
    }
}

void TMainForm::Filter1PanelEnter(QObject *)
{
    EnterFilters(0, FiltersPerPanel - 1);
}

void TMainForm::Filter2PanelEnter(QObject *)
{
    EnterFilters(FiltersPerPanel, FilterCount - 1);
}

void TMainForm::IRQBoxChange(QObject *)
{
    // Item 0 ("None") and -1 (typed text) open all jumpers.
    const int index = IRQBox->ItemIndex();
    for (int k = 1; k <= IRQJumperCount; ++k) {
        if (TTwoJumper *jumper = IRQJumpers[k - 1])
            jumper->SetClosed(k == index);
    }
    if (FIRQHint)
        FIRQHint->AnnounceChange();
}

void TMainForm::IRQJumperClick(QObject *sender)
{
    const auto *jumper = qobject_cast<const TTwoJumper *>(sender);
    if (!jumper)
        return;
    // As with the filters, a jumper click may come before the focus entered
    // the panel; without the table no other jumper would open.
    if (std::find(IRQJumpers.begin(), IRQJumpers.end(), jumper) == IRQJumpers.end())
        IRQPanelEnter(IRQPanel);
    IRQBox->SetItemIndex(jumper->Closed() ? Component::Tag(jumper) : 0);
    // Setting the index from code raised no change event.
    IRQBoxChange(sender);
}

void TMainForm::FilterJumperClick(QObject *sender)
{
    const int index = RegisteredFilterIndex(this, sender);
    if (index < 0 || !FilterJumpers[index] || !FilterChecks[index])
        return;
    // A change runs FilterCheckClick, which finds the jumper already in step.
    FilterChecks[index]->SetChecked(FilterJumpers[index]->Closed());
}

void TMainForm::FilterCheckClick(QObject *sender)
{
    const int index = RegisteredFilterIndex(this, sender);
    if (index < 0 || !FilterJumpers[index] || !FilterChecks[index])
        return;
    FilterJumpers[index]->SetClosed(FilterChecks[index]->Checked());
}

void TMainForm::BaseEditKeyPress(QObject *, QChar &key)
{
    const char16_t c = key.unicode();
    if (c == 8 || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
        return;
    if (c >= u'a' && c <= u'f')
        key = QChar(char16_t(c - u'a' + u'A'));
    else
        key = QChar(0);
}

void TMainForm::BaseEditChange(QObject *)
{
    const std::optional<quint32> value = ParseHexAddress(BaseEdit->Text());
    if (!value) {
        // Shown by the colour alone; jumpers and feedback keep the last good address.
        BaseEdit->SetParentColor(true);
        return;
    }
    const quint32 usable = *value & UsableAddressBits;
    BaseLabelFeedback->SetCaption(usable != *value ? tr("Actual: %1").arg(FormatHex(usable)) : QString());
    DescribeAddressFeedback();
    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit) {
        // A closed jumper stands for a 0 bit.
        if (TTwoJumper *jumper = BaseJumper(BasePanel, bit))
            jumper->SetClosed((usable & (1u << bit)) == 0);
    }
    BaseEdit->SetColor(SystemColors::Window());
}

void TMainForm::DescribeAddressFeedback()
{
    // The feedback label sits beside the box, where a screen reader does not
    // look; as the box's description each change of it reaches the reader as
    // a description-change event on the box.
    const QString feedback = BaseLabelFeedback->Caption();
    SetAccessibleDescription(BaseEdit,
                             feedback.isEmpty() ? tr("The card decodes this address") : feedback);
}

void TMainForm::BaseJumperClick(QObject *)
{
    quint32 value = 0;
    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit) {
        const TTwoJumper *jumper = BaseJumper(BasePanel, bit);
        if (jumper && !jumper->Closed())
            value |= 1u << bit;
    }
    // A different text runs BaseEditChange, which draws the same jumpers.
    BaseEdit->SetText(FormatHex(value));
}

std::optional<int> TMainForm::JumperedIRQ() const
{
    for (int i = 0; i < IRQJumperCount; ++i) {
        const auto *jumper = IRQPanel->findChild<TTwoJumper *>(QStringLiteral("IRQ%1").arg(i));
        if (!jumper || !jumper->Closed())
            continue;
        // Position i stands for combo box item i + 1, "IRQ3" ... "IRQ15".
        bool ok = false;
        const int line = IRQBox->Items().value(i + 1).remove(QStringLiteral("IRQ")).toInt(&ok);
        return ok ? std::optional(line) : std::nullopt;
    }
    return std::nullopt;
}
