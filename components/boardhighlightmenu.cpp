// The main-menu entry of a highlight: one item per link group, grouped by
// highlight type, found again by caption.
#include "boardhighlight.h"

#include "component.h"
#include "popupform.h"
#include "tmainmenu.h"
#include "tmenuitem.h"

namespace {

struct GroupSpec
{
    QString Caption;
    QString Stem;
    QStringList InsertBefore;
};

GroupSpec GroupOf(THighlightType type)
{
    // The captions are the menu bar's, in the user's language.
    const QString calibration = TBoardHighlight::tr("&Calibration");
    const QString options = TBoardHighlight::tr("&Options");
    const QString help = TBoardHighlight::tr("&Help");
    switch (type) {
    case htCalibration: return {calibration, QStringLiteral("Calibration"), {options, help}};
    case htOptions: return {options, QStringLiteral("Options"), {help}};
    case htSettings: break;
    }
    return {TBoardHighlight::tr("&Settings"), QStringLiteral("Settings"), {calibration, options, help}};
}

TMenuItem *FindItem(const TMenuItem *group, const QString &caption, int *index)
{
    for (int i = 0; i < group->Count(); ++i) {
        if (group->Items(i)->Caption() == caption) {
            if (index)
                *index = i;
            return group->Items(i);
        }
    }
    return nullptr;
}

} // namespace

QString TBoardHighlight::GroupCaption() const
{
    return GroupOf(FHighlightType).Caption;
}

TMenuItem *TBoardHighlight::FindGroupItem(int *index, int *count) const
{
    const TMenuItem *bar = FLinkedMenu->Items();
    const QString caption = GroupCaption();
    for (int i = 0; i < bar->Count(); ++i) {
        const TMenuItem *group = bar->Items(i);
        if (group->Caption() != caption)
            continue;
        if (TMenuItem *item = FindItem(group, FTitle, index)) {
            if (count)
                *count = group->Count();
            return item;
        }
    }
    return nullptr;
}

TMenuItem *TBoardHighlight::CreateHighlightItem(QObject *owner)
{
    auto *item = new TMenuItem(owner);
    // A title without a single letter leaves no stem; the item still needs a
    // valid component name.
    const QString stem = FNameStem.isEmpty() ? QStringLiteral("MenuItem") : FNameStem;
    Component::SetName(item, owner, Component::UniqueName(owner, stem));
    item->SetCaption(FTitle);
    item->OnClick = Bind(this, &TBoardHighlight::MenuItemClick);
    return item;
}

void TBoardHighlight::RegisterMenuItem()
{
    if (!FLinkedMenu)
        return;
    TMenuItem *bar = FLinkedMenu->Items();
    QObject *owner = FLinkedMenu->Owner();
    const GroupSpec spec = GroupOf(FHighlightType);
    const int topLevelCount = bar->Count();
    for (int i = 0; i < topLevelCount; ++i) {
        TMenuItem *group = bar->Items(i);
        if (group->Caption() != spec.Caption)
            continue;
        if (!FindItem(group, FTitle, nullptr) && !FTitle.isEmpty())
            group->Add(CreateHighlightItem(owner));
        return;
    }
    auto *group = new TMenuItem(owner);
    Component::SetName(group, owner, Component::UniqueName(owner, spec.Stem));
    group->SetCaption(spec.Caption);
    int position = topLevelCount;
    for (int i = 0; i < topLevelCount; ++i) {
        if (spec.InsertBefore.contains(bar->Items(i)->Caption())) {
            position = i;
            break;
        }
    }
    bar->Insert(position, group);
    if (!FTitle.isEmpty())
        group->Add(CreateHighlightItem(owner));
}

void TBoardHighlight::CheckMenuItem(bool checked)
{
    if (!FLinkedMenu)
        return;
    if (TMenuItem *item = FindGroupItem())
        item->SetChecked(checked);
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    const bool checkedItem = Component::IsClass(sender, "TMenuItem") && static_cast<TMenuItem *>(sender)->Checked();
    if (checkedItem) {
        if (FPopup) {
            FPopup->close();
            return;
        }
        for (TBoardHighlight *linked : LinkedHighlights()) {
            if (linked->Popup())
                linked->MenuItemClick(sender);
        }
        return;
    }
    MouseEnter(0);
    Pin();
    MouseLeave(0);
}

void TBoardHighlight::StepTo(int offset)
{
    if (!FLinkedMenu)
        return;
    int index = 0;
    int count = 0;
    TMenuItem *item = FindGroupItem(&index, &count);
    if (!item)
        return;
    const int target = (index + offset + count) % count;
    TMenuItem *targetItem = item->Parent()->Items(target);
    if (FPopup)
        FPopup->close();
    if (targetItem->OnClick)
        targetItem->OnClick(this);
}

void TBoardHighlight::PreviousClick(QObject *)
{
    StepTo(-1);
}

void TBoardHighlight::NextClick(QObject *)
{
    StepTo(1);
}
