// The main window's part of the conflict hints: the address popup describes
// the address the edit box shows, the interrupt popup the level the jumpers
// select (the box shows "None" after the panel is entered, the jumpers keep
// the level, so the jumpers tell).
#include "template.h"

#include "cardfacts.h"
#include "conflicthints.h"
#include "popuphint.h"
#include "radiopanel.h"
#include "tedit.h"

#include <memory>

void TMainForm::CreateHints()
{
    auto hints = std::make_shared<ConflictHints>();
    // After a conversion failure the bar keeps the last address's hint.
    // Every address the card decodes fits in three digits (000 to 3F8): the
    // third completes it; a shorter one ("A0") once the person stops typing.
    PopupHint::Follow(
        BaseEdit, [hints](const QString &text) { return hints->TypedAddressHint(text, CardFacts::UsableAddressBits); },
        3);
    FIRQHint = new PopupHint(IRQPanel, [this, hints] { return hints->InterruptHint(JumperedIRQ()); }, this);
}

