// Settings entered from outside the popups (the command line), through the
// very handlers that typing, picking and ticking in the popups run.
#include "template.h"

#include "cardfacts.h"
#include "radiopanel.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"

void TMainForm::TypeBaseAddress(const QString &text)
{
    // The key filter would have turned the letters to upper case.
    BaseEdit->SetText(text.toUpper());
}

bool TMainForm::PickIRQLevel(const QString &item)
{
    const int index = int(IRQBox->Items().indexOf(item));
    if (index < 0)
        return false;
    IRQPanelEnter(IRQPanel);
    // Picking from the list raises the change event; setting the index from code does not.
    IRQBox->SetItemIndex(index);
    IRQBoxChange(IRQBox);
    return true;
}

void TMainForm::TickFilter(int number)
{
    if (number < 0 || number >= CardFacts::FilterCount)
        return;
    if (number < CardFacts::FiltersPerPanel)
        Filter1PanelEnter(Filter1Panel);
    else
        Filter2PanelEnter(Filter2Panel);
    // The check box's click event runs FilterCheckClick.
    if (auto *check = findChild<TCheckBox *>(QStringLiteral("FilterCheck%1").arg(number)))
        check->SetChecked(true);
}
