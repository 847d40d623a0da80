// The main window's part of the conflict hints: the address popup describes
// the address the edit box shows, the interrupt popup the level the jumpers
// select (the box shows "None" after the panel is entered, the jumpers keep
// the level, so the jumpers tell).
#include "template.h"

#include "cardfacts.h"
#include "conflicthints.h"
#include "hostresources.h"
#include "popuphint.h"
#include "radiopanel.h"
#include "tedit.h"

#include <QSysInfo>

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

namespace {

// The advisor with empty listings: the standard PC's part alone.
ConflictHints StandardPcHints()
{
    const QString nothing = QStringLiteral("/dev/null");
    return ConflictHints(HostResources(nothing, nothing, [] { return qint64(0); }));
}

// What this computer lists, named by its host name: on paper, read at
// another desk, "here" would say nothing.
QStringList HostUse(const QStringList &users)
{
    if (users.isEmpty())
        return {};
    return {TMainForm::tr("In use on %1 by %2").arg(QSysInfo::machineHostName(), users.join(QStringLiteral(", ")))};
}

} // namespace

QStringList TMainForm::AddressSheetHints(quint32 address) const
{
    const quint32 first = address & CardFacts::UsableAddressBits;
    const quint32 last = first + (1u << CardFacts::FirstAddressBit) - 1;
    return QStringList{StandardPcHints().AddressHint(first)} + HostUse(HostResources().PortUsers(first, last));
}

QStringList TMainForm::InterruptSheetHints(std::optional<int> line) const
{
    const QStringList users = line ? HostResources().InterruptUsers(*line) : QStringList();
    return QStringList{StandardPcHints().InterruptHint(line)} + HostUse(users);
}
