// The main-menu entry of a highlight: one item per link group, grouped by
// highlight type, found again by caption.
#include "boardhighlight.h"

#include "component.h"
#include "popupform.h"
#include "tmainmenu.h"
#include "tmenuitem.h"

#include <algorithm>

namespace {

// What a highlight type needs to find or create its top-level menu: the caption to match, the stem
// for a new item's component name, and the captions of the menus it must stand before.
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
    // Read together, the InsertBefore lists give the order Settings, Calibration, Options, Help. A
    // value outside the three cases also ends up with the Settings group.
    switch (type) {
    case htCalibration: return {calibration, QStringLiteral("Calibration"), {options, help}};
    case htOptions: return {options, QStringLiteral("Options"), {help}};
    case htSettings: break;
    }
    return {TBoardHighlight::tr("&Settings"), QStringLiteral("Settings"), {calibration, options, help}};
}

// Compares captions exactly and takes the first match. On a miss it returns null and leaves
// `index` untouched; `index` may be null when only the item matters.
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

// The first item titled `title` in a group captioned `groupCaption`.
TMenuItem *FindEntry(const TMainMenu *menu, const QString &groupCaption, const QString &title, int *index, int *count)
{
    const TMenuItem *bar = menu->Items();
    for (int i = 0; i < bar->Count(); ++i) {
        const TMenuItem *group = bar->Items(i);
        if (group->Caption() != groupCaption)
            continue;
        // A group without the title does not end the search, so a later group with the same
        // caption is tried too. `count` is taken from the group that held the item and therefore
        // fits `index`.
        if (TMenuItem *item = FindItem(group, title, index)) {
            if (count)
                *count = group->Count();
            return item;
        }
    }
    return nullptr;
}

} // namespace

QString TBoardHighlight::GroupCaption() const
{
    return GroupOf(FHighlightType).Caption;
}

// Dereferences FLinkedMenu through FindEntry, so callers must test it first.
TMenuItem *TBoardHighlight::FindGroupItem(int *index, int *count) const
{
    return FindEntry(FLinkedMenu, GroupCaption(), FTitle, index, count);
}

TMenuItem *TBoardHighlight::CreateHighlightItem(QObject *owner)
{
    auto *item = new TMenuItem(owner);
    NameHighlightItem(item, owner);
    return item;
}

void TBoardHighlight::NameHighlightItem(TMenuItem *item, QObject *owner)
{
    // A title without a single letter leaves no stem; the item still needs a
    // valid component name.
    const QString stem = FNameStem.isEmpty() ? QStringLiteral("MenuItem") : FNameStem;
    Component::SetName(item, owner, Component::UniqueName(owner, stem));
    item->SetCaption(FTitle);
    // A renamed entry may have been created by another highlight that once shared its title, so
    // the handler is bound again to this one.
    item->OnClick = Bind(this, &TBoardHighlight::MenuItemClick);
}

// After the first paint: the entry is renamed in place while no other marker
// of the group still goes by the old title, dropped where the new title
// already has one; else the marker gets an entry of its own.
void TBoardHighlight::RetitleMenuItem(const QString &oldTitle)
{
    if (!FLinkedMenu || !ParentIsBoardImage())
        return;
    TMenuItem *entry = FindEntry(FLinkedMenu, GroupCaption(), oldTitle, nullptr, nullptr);
    const QObjectList siblings = parent()->children();
    // FTitle already holds the new title here. A sibling of the same type still using the old one
    // shares the entry, which must then stay.
    const bool oldTitleInUse = std::any_of(siblings.cbegin(), siblings.cend(), [&](const QObject *child) {
        if (child == this || !Component::IsClass(child, "TBoardHighlight"))
            return false;
        const auto *other = static_cast<const TBoardHighlight *>(child);
        return other->FHighlightType == FHighlightType && other->FTitle == oldTitle;
    });
    if (entry && !oldTitleInUse) {
        // Going from "A" to "B" relabels the entry if no "B" exists. If "B" exists, or the new
        // title is empty, the entry is deleted and RegisterMenuItem below adds no duplicate.
        if (!FTitle.isEmpty() && !FindGroupItem()) {
            NameHighlightItem(entry, FLinkedMenu->Owner());
            return;
        }
        delete entry;
    }
    RegisterMenuItem();
    // The entry now found may be new or shared, so its check mark is set from the popup's present
    // state.
    CheckMenuItem(PopupPinned());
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
        // Highlights of one type with equal titles share a single entry, so registering twice adds
        // nothing.
        if (!FindItem(group, FTitle, nullptr) && !FTitle.isEmpty())
            group->Add(CreateHighlightItem(owner));
        return;
    }
    auto *group = new TMenuItem(owner);
    Component::SetName(group, owner, Component::UniqueName(owner, spec.Stem));
    group->SetCaption(spec.Caption);
    // A new group goes before the first listed menu, or at the end if none is present. With File,
    // Options, Help on the bar, Calibration meets Options at 1 and is inserted there.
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
    // StepTo passes a highlight as sender, which counts as unchecked, so stepping opens the target
    // rather than closing it.
    const bool checkedItem = Component::IsClass(sender, "TMenuItem") && static_cast<TMenuItem *>(sender)->Checked();
    if (checkedItem) {
        if (FPopup) {
            FPopup->close();
            return;
        }
        // The open popup may belong to a linked highlight, so the click is passed on to the one
        // that has it.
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
    // Adding `count` keeps the left operand from going negative. With 5 items, stepping back from
    // 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 10 % 5 = 0.
    const int target = (index + offset + count) % count;
    TMenuItem *targetItem = item->Parent()->Items(target);
    if (FPopup)
        FPopup->close();
    // The group may hold items without a handler; stepping onto one opens nothing.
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
