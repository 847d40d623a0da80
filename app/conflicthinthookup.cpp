// The main window's part of the conflict hints: the address popup describes
// the address the edit box shows, the interrupt popup the level the jumpers
// select.
#include "template.h"

#include "conflicthints.h"
#include "popuphint.h"
#include "radiopanel.h"
#include "tedit.h"

#include <memory>

void TMainForm::CreateHints()
{
    auto hints = std::make_shared<ConflictHints>();
    // After a conversion failure the bar keeps the last address's hint.
    FBaseHint = new PopupHint(
        BasePanel,
        [this, hints] {
            const std::optional<quint32> address = UsableBaseAddress();
            return address ? hints->AddressHint(*address) : QString();
        },
        this);
    FIRQHint = new PopupHint(IRQPanel, [this, hints] { return hints->InterruptHint(JumperedIRQ()); }, this);
}

void TMainForm::AnnounceAddressHint()
{
    if (!FBaseHint)
        return;
    // Every address the card decodes fits in three digits (000 to 3F8): the
    // third completes it. A shorter one ("A0") is complete once the person
    // stops typing. So a person typing "2A0" hears one hint, not three.
    if (BaseEdit->Text().size() >= 3)
        FBaseHint->Announce();
    else
        FBaseHint->AnnounceWhenSettled();
}
