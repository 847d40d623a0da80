// The settings side of the main window's stored layout: six hidden radio
// panels with the controls of the jumper logic.
#include "template.h"

#include "cardfacts.h"
#include "component.h"
#include "radiopanel.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"
#include "tlabel.h"
#include "twojumper.h"

#include <QRect>

namespace {

using THandler = void (TMainForm::*)(QObject *sender);

// One panel as data. CreateSettingsPanels walks the rows, builds each panel and stores it in the
// form through Field, so a new panel needs only a member and a row.
struct PanelRow
{
    TRadioPanel *TMainForm::*Field;
    const char *Name;
    QRect Bounds;
    // Untranslated source texts; an empty string stands for a blank line.
    QList<const char *> Lines;
    // Null for a panel without an enter handler.
    THandler OnEnter;
};

// Marked here for the translation tools only; the lookup happens through tr() when the panels are
// built. The context must therefore remain the form's class name.
const char FilterNote[] = QT_TRANSLATE_NOOP(
    "TMainForm",
    "Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.");

// In child order.
const PanelRow Panels[] = {
    {&TMainForm::IRQPanel,
     "IRQPanel",
     {-1, 450, 218, 135},
     {QT_TRANSLATE_NOOP("TMainForm", "Set these jumpers to specify what IRQ the card generates interrupts on. "
                                     "If set to \"None\", no interrupts will be generated.")},
     &TMainForm::IRQPanelEnter},
    {&TMainForm::Filter1Panel,
     "Filter1Panel",
     {0, 72, 193, 305},
     {QT_TRANSLATE_NOOP("TMainForm", "Select which manual filters to enable, then set the card's filter jumpers "
                                     "to match the jumper block on the left."),
      "", FilterNote, ""},
     &TMainForm::Filter1PanelEnter},
    {&TMainForm::Filter2Panel,
     "Filter2Panel",
     {656, 72, 193, 305},
     {QT_TRANSLATE_NOOP("TMainForm", "Select which manual filters to enable, then set the card's filter jumpers "
                                     "to match the jumper block on the right."),
      "", FilterNote, ""},
     &TMainForm::Filter2PanelEnter},
    {&TMainForm::InputPanel,
     "InputPanel",
     {0, 384, 194, 9},
     {QT_TRANSLATE_NOOP("TMainForm", "This connector is the card's inputs.")},
     nullptr},
    {&TMainForm::IOPanel,
     "IOPanel",
     {656, 400, 193, 9},
     {QT_TRANSLATE_NOOP("TMainForm", "This connector is the card's I/O."),
      QT_TRANSLATE_NOOP("TMainForm", "Pins 1-12 are relay outputs."),
      QT_TRANSLATE_NOOP("TMainForm", "Pins 13 and 16 are Ground."),
      QT_TRANSLATE_NOOP("TMainForm", "Pins 14 and 15 are 5V power."),
      QT_TRANSLATE_NOOP("TMainForm", "Pins 17-50 are inputs.")},
     nullptr},
    {&TMainForm::BasePanel,
     "BasePanel",
     {640, 424, 201, 121},
     {QT_TRANSLATE_NOOP("TMainForm", "Enter the base address (in hex) below, then set the card's base address "
                                     "jumpers to match the ones on the right."),
      "",
      QT_TRANSLATE_NOOP("TMainForm", "If the card can't be set to that address, a similar address the card can be "
                                     "set to will appear below the invalid one, and the jumpers will be displayed "
                                     "for that address.")},
     nullptr},
};

// The top and the 18 by 18 size are the same for a whole row of labels, so only the left edge is
// kept here.
struct LabelRow
{
    const char *Name;
    const char *Caption;
    int Left;
};

// Named after the interrupt number each shows, over IRQ0 ... IRQ10; the
// jumpers' accessible names come from them.
const LabelRow IRQLabels[] = {
    {"IRQLabel3", "3", 8},     {"IRQLabel4", "4", 24},    {"IRQLabel5", "5", 44},    {"IRQLabel6", "6", 62},
    {"IRQLabel7", "7", 80},    {"IRQLabel9", "9", 98},    {"IRQLabel10", "10", 116}, {"IRQLabel11", "11", 134},
    {"IRQLabel12", "12", 152}, {"IRQLabel14", "14", 170}, {"IRQLabel15", "15", 188},
};
const int IRQLabelTop = 8;

// Over BaseJumper3 ... BaseJumper9.
const LabelRow BaseLabels[] = {
    {"Label2", "A3", 40},      {"Label1", "A4", 58},      {"BaseLabel5", "A5", 77},  {"BaseLabel6", "A6", 94},
    {"BaseLabel7", "A7", 112}, {"BaseLabel8", "A8", 130}, {"BaseLabel9", "A9", 148},
};
const int BaseLabelTop = 16;

// "None", then one item a level the card offers: "IRQ3" ... "IRQ15".
QStringList IRQItems()
{
    // "None" comes first, at index 0. PickIRQLevel finds an item by its exact text, so these
    // strings are also what it accepts: "IRQ5", without a space.
    QStringList items{TMainForm::NoIRQItem()};
    for (const int level : CardFacts::IRQLevels)
        items.append(QStringLiteral("IRQ%1").arg(level));
    return items;
}

using CardFacts::FiltersPerPanel;

// Tab order of each filter row: the rows of the pairs (2, 3), (6, 7), (10, 11)
// and (14, 15) swap theirs.
const int FilterTabOrder[FiltersPerPanel] = {0, 1, 3, 2, 4, 5, 7, 6, 8, 9, 11, 10, 12, 13, 15, 14};

// Rows are 18 pixels apart, the height of a lying jumper, so neighbours touch without overlapping.
// Row 15 starts at 278 and ends at 296, inside the panel's height of 305.
int FilterRowTop(int row)
{
    return 8 + 18 * row;
}

// The first two rows stand one pixel further right than the rest.
int FilterJumperLeft(int row)
{
    return row < 2 ? 136 : 135;
}

// With its width of 18 a label ends at 130 at most, left of the jumpers at 135 or 136. The printed
// sheet relies on that side when it matches labels to lying jumpers.
int FilterLabelLeft(int row)
{
    return row < 7 ? 112 : 111;
}

// Makes a control that its parent widget owns and registers its name with the form. The names
// matter beyond this code: JumperedAddress, FilterWords and TickFilter find or number controls by
// them.
template <typename Control>
Control *Create(TMainForm *owner, QWidget *parent, const QString &name, const QRect &bounds)
{
    auto *control = new Control(parent);
    Component::SetName(control, owner, name);
    control->setGeometry(bounds);
    return control;
}

// The click handler is attached last, so setting the starting state cannot run it.
TTwoJumper *AddJumper(TMainForm *owner, QWidget *panel, const QString &name, const QRect &bounds,
                      TOrientationType orientation, bool closed, THandler onClick)
{
    auto *jumper = Create<TTwoJumper>(owner, panel, name, bounds);
    jumper->SetOrientation(orientation);
    jumper->SetClosed(closed);
    jumper->OnClick = Bind(owner, onClick);
    return jumper;
}

// Automatic sizing is switched off so that the label keeps the given box whatever its caption,
// even an empty one. Alignment then centres the text in that box.
TLabel *AddLabel(TMainForm *owner, QWidget *panel, const QString &name, const QString &caption, const QRect &bounds,
                 TTextLayout layout = tlCenter)
{
    auto *label = Create<TLabel>(owner, panel, name, bounds);
    label->SetAutoSize(false);
    label->SetAlignment(taCenter);
    label->SetLayout(layout);
    label->SetCaption(caption);
    return label;
}

// Chains the controls in the given order for the Tab key.
void SetTabOrders(const QList<QWidget *> &inOrder)
{
    // Links each control to the one before it, from front to back, so every link extends the chain
    // already made. A list with fewer than two controls changes nothing.
    for (qsizetype i = 1; i < inOrder.size(); ++i)
        QWidget::setTabOrder(inOrder[i - 1], inOrder[i]);
}

} // namespace

// Builds the panels first, since the sections after the loop add their controls through the fields
// it fills. Throughout, starting values are set before handlers are bound, so building the form
// does not set off the jumper logic.
void TMainForm::CreateSettingsPanels()
{
    for (const PanelRow &row : Panels) {
        auto *panel = Create<TRadioPanel>(this, centralWidget(), QString::fromLatin1(row.Name), row.Bounds);
        panel->SetBevelOuter(bvNone);
        QStringList lines;
        for (const char *line : row.Lines)
            lines.append(*line ? tr(line) : QString());
        panel->SetLines(lines);
        panel->OnEnter = Bind(this, row.OnEnter);
        // Writes to the member the row names, such as IRQPanel.
        this->*row.Field = panel;
    }

    // IRQPanel: the jumpers are positions 0 to 10, the labels the interrupt numbers.
    for (int i = 0; i < CardFacts::IRQJumperCount; ++i) {
        // The number in the name is a position, not an interrupt: IRQ7 lies at 8 + 18 * 7 = 134,
        // under the label "11".
        auto *jumper = AddJumper(this, IRQPanel, QStringLiteral("IRQ%1").arg(i), {8 + 18 * i, 24, 18, 34}, otLeft,
                                 false, &TMainForm::IRQJumperClick);
        // Taken by position, so IRQLabels must hold one row for each jumper, from left to right.
        jumper->setAccessibleName(QStringLiteral("IRQ %1").arg(QLatin1String(IRQLabels[i].Caption)));
    }
    for (const LabelRow &row : IRQLabels)
        AddLabel(this, IRQPanel, row.Name, row.Caption, {row.Left, IRQLabelTop, 18, 18});
    IRQBox = Create<TComboBox>(this, IRQPanel, QStringLiteral("IRQBox"), {57, 88, 105, 21});
    IRQBox->setAccessibleName(tr("Interrupt level"));
    IRQBox->SetItems(IRQItems());
    // No item is chosen at first, not even "None", and the box shows no text.
    IRQBox->SetItemIndex(-1);
    IRQBox->SetText(QString());
    IRQBox->OnChange = Bind(this, &TMainForm::IRQBoxChange);

    // Filter1Panel and Filter2Panel: filter n sits in row n modulo 16.
    for (TRadioPanel *panel : {Filter1Panel, Filter2Panel}) {
        // The second panel continues the count: filter 19 is row 3 there, with its top at 8 + 18 *
        // 3 = 62.
        const int first = panel == Filter1Panel ? 0 : FiltersPerPanel;
        for (int row = 0; row < FiltersPerPanel; ++row) {
            auto *jumper = AddJumper(this, panel, QStringLiteral("FilterJumper%1").arg(first + row),
                                     {FilterJumperLeft(row), FilterRowTop(row), 34, 18}, otUp, false,
                                     &TMainForm::FilterJumperClick);
            // The name the label beside it shows.
            jumper->setAccessibleName(QStringLiteral("F%1").arg(first + row));
        }
        // A loop of its own, so that all jumpers precede all labels among the panel's children.
        for (int row = 0; row < FiltersPerPanel; ++row) {
            AddLabel(this, panel, QStringLiteral("FilterLabel%1").arg(first + row),
                     QStringLiteral("F%1").arg(first + row), {FilterLabelLeft(row), FilterRowTop(row), 18, 18});
        }
        // Sized in advance with null entries, because the rows fill it out of order.
        // FilterTabOrder must name each slot exactly once, or a null would reach SetTabOrders. Row
        // 2 goes to slot 3 and row 3 to slot 2, so Tab visits filters 0, 1, 3, 2, 4.
        QList<QWidget *> byTabOrder(FiltersPerPanel);
        for (int row = 0; row < FiltersPerPanel; ++row) {
            const int n = first + row;
            auto *check =
                Create<TCheckBox>(this, panel, QStringLiteral("FilterCheck%1").arg(n), {24, FilterRowTop(row), 73, 17});
            check->SetCaption(tr("Filter %1").arg(n));
            // Done before OnClick is bound, as a change of state from code raises the click event
            // too.
            check->SetChecked(false);
            // The tag is the filter's place within its group of eight: filters 3, 11, 19 and 27
            // all carry 3.
            Component::SetTag(check, n % 8);
            check->OnClick = Bind(this, &TMainForm::FilterCheckClick);
            byTabOrder[FilterTabOrder[row]] = check;
        }
        SetTabOrders(byTabOrder);
    }

    // BasePanel: jumper k sets address bit k; the pattern of 300 hexadecimal.
    for (int k = CardFacts::FirstAddressBit; k <= CardFacts::LastAddressBit; ++k) {
        // Counts from zero at the lowest address bit, for both the position and the label table.
        // Bit 8 is column 5, at 40 + 18 * 5 = 130, right under "A8".
        const int column = k - CardFacts::FirstAddressBit;
        // A closed jumper is a zero, so closing bits 3 to 7 leaves 8 and 9 open, which makes 300.
        auto *jumper = AddJumper(this, BasePanel, QStringLiteral("BaseJumper%1").arg(k), {40 + 18 * column, 40, 18, 34},
                                 otLeft, k <= 7, &TMainForm::BaseJumperClick);
        jumper->setAccessibleName(QLatin1String(BaseLabels[column].Caption));
    }
    for (const LabelRow &row : BaseLabels)
        AddLabel(this, BasePanel, row.Name, row.Caption, {row.Left, BaseLabelTop, 18, 18});
    // Starts empty, to the right of the address box and level with its top.
    BaseLabelFeedback =
        AddLabel(this, BasePanel, QStringLiteral("BaseLabelFeedback"), QString(), {104, 88, 65, 17}, tlTop);
    BaseEdit = Create<TEdit>(this, BasePanel, QStringLiteral("BaseEdit"), {40, 88, 57, 21});
    BaseEdit->setAccessibleName(tr("Base address (hexadecimal)"));
    // Has to agree with the jumpers' starting pattern above: OnChange is not bound yet, so nothing
    // would bring the two into line here.
    BaseEdit->SetText(QStringLiteral("300"));
    BaseEdit->OnChange = Bind(this, &TMainForm::BaseEditChange);
    BaseEdit->OnKeyPress = Bind(this, &TMainForm::BaseEditKeyPress);
    DescribeAddressFeedback();
}
