// The main window's part of the conflict hints: the address popup describes
// the address the edit box shows, the interrupt popup the level the jumpers
// select.
#include "template.h"

#include "conflicthints.h"
#include "popuphint.h"
#include "radiopanel.h"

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
