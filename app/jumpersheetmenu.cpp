// The jumper sheet of the main window: what the panels show, drawn on paper,
// and the File menu's commands that print it or save it as PDF.
#include "template.h"

#include "boardhighlight.h"
#include "cardfacts.h"
#include "cardphotograph.h"
#include "hexaddress.h"
#include "programname.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "sheetpdf.h"
#include "sheetprinting.h"
#include "tapplication.h"
#include "tedit.h"
#include "tlabel.h"
#include "tmessagebox.h"
#include "twojumper.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QStandardPaths>

namespace {

// Jumpers facing left or right are the upright ones: the panels build otLeft in boxes 18 wide and
// 34 high, and otUp in boxes 34 wide and 18 high.
bool IsStanding(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
}

// The label the screen shows for a jumper: above a standing one, left of a
// lying one, the one that overlaps it most.
const TLabel *LabelOf(const TTwoJumper *jumper, const QList<TLabel *> &labels)
{
    // Jumpers and labels are direct children of the same panel, so their geometries share one
    // coordinate system and compare without mapping.
    const QRect box = jumper->geometry();
    const bool standing = IsStanding(jumper->Orientation());
    const TLabel *best = nullptr;
    // Starting at zero shuts out labels that miss the jumper, whose overlap is negative. If none
    // qualifies, the result is null and the caller leaves the jumper without a label.
    int bestOverlap = 0;
    for (const TLabel *label : labels) {
        const QRect at = label->geometry();
        // The label's centre is compared, not its edge, because a label may reach into the
        // jumper's box: the IRQ labels run from 8 to 26 while their jumpers begin at 24.
        const bool beside = standing ? at.center().y() < box.top() : at.center().x() < box.left();
        // Labels are not exactly aligned with their jumpers, hence the measure. The second IRQ
        // jumper spans x 26 to 43: label "4" at 24 to 41 scores 41 - 26 = 15, while its neighbours
        // "3" and "5" both score -1.
        const int overlap = standing ? std::min(at.right(), box.right()) - std::max(at.left(), box.left())
                                     : std::min(at.bottom(), box.bottom()) - std::max(at.top(), box.top());
        // On a tie the label that comes first in child order stays.
        if (beside && overlap > bestOverlap) {
            best = label;
            bestOverlap = overlap;
        }
    }
    return best;
}

// "0-15", "3, 5-7, 20": runs of neighbours as ranges, in ascending order.
QString NumberRanges(QList<int> numbers)
{
    // The run search below looks only at the next element, so it needs ascending order. The list
    // is a copy, and the caller's keeps its order.
    std::ranges::sort(numbers);
    QStringList parts;
    // Each pass takes one whole run and moves past it. With 3, 5, 6, 7, 20 the passes start at
    // indexes 0, 1 and 4 and give "3", "5-7" and "20". A number listed twice would end its run, so
    // the numbers must be distinct.
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype last = i;
        while (last + 1 < numbers.size() && numbers.at(last + 1) == numbers.at(last) + 1)
            ++last;
        parts.append(last == i ? QString::number(numbers.at(i))
                               : QStringLiteral("%1-%2").arg(numbers.at(i)).arg(numbers.at(last)));
        i = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

void ShowSheetFailure(const QString &text)
{
    using namespace MessageBoxFlags;
    TApplication::MessageBox(text, QString::fromLatin1(ProgramName), MB_OK | MB_ICONWARNING);
}

} // namespace

// Turns what one marker and its panel show at this moment into plain values, so the finished block
// holds no pointer to a widget. The hints are left for the caller to fill in.
SheetBlock TMainForm::SheetBlockOf(const TBoardHighlight *highlight, const QStringList &words) const
{
    SheetBlock block;
    block.Title = highlight->CaptionText();
    block.Words = words;
    const QSizeF board(CardPhotographShownSize());
    const QRectF marked = highlight->geometry();
    // The marker lies in pixels of the photograph as shown; dividing by the shown size frees the
    // ring from that scale. A marker 100 pixels in on a photograph 400 wide starts at 0.25,
    // whatever size the paper gives it.
    block.Ring = QRectF(marked.x() / board.width(), marked.y() / board.height(), marked.width() / board.width(),
                        marked.height() / board.height());
    const TRadioPanel *panel = highlight->RadioPanel();
    if (!panel)
        return block;
    const QList<TLabel *> labels = panel->findChildren<TLabel *>(Qt::FindDirectChildrenOnly);
    for (const TTwoJumper *jumper : panel->findChildren<TTwoJumper *>(Qt::FindDirectChildrenOnly)) {
        SheetJumper sheetJumper;
        // The accessible name carries what the card prints, the object name only the position: the
        // jumper named IRQ0 is called "IRQ 3" here.
        sheetJumper.Name = jumper->accessibleName();
        sheetJumper.Closed = jumper->Closed();
        sheetJumper.Orientation = jumper->Orientation();
        sheetJumper.Look = jumper->Look();
        sheetJumper.Box = jumper->geometry();
        // A jumper for which no label is found keeps an empty text and an empty box.
        if (const TLabel *label = LabelOf(jumper, labels)) {
            sheetJumper.Label = label->Caption();
            sheetJumper.LabelBox = label->geometry();
        }
        block.Jumpers.append(sheetJumper);
    }
    return block;
}

// The address the base jumpers set: an open jumper is a one.
quint32 TMainForm::JumperedAddress() const
{
    // Starts with every bit clear and sets those of open jumpers. With A3 to A7 closed and A8 and
    // A9 open, as the panel is first built, the result is 100 + 200 = 300 hexadecimal.
    quint32 jumpered = 0;
    for (int bit = CardFacts::FirstAddressBit; bit <= CardFacts::LastAddressBit; ++bit) {
        const auto *jumper = BasePanel->findChild<TTwoJumper *>(QStringLiteral("BaseJumper%1").arg(bit));
        // A jumper that is not found leaves its bit at zero, just as a closed one does.
        if (jumper && !jumper->Closed())
            jumpered |= 1u << bit;
    }
    return jumpered;
}

// The typed address while the jumpers show it, with the card's own when it
// differs; otherwise (the box holds no address) the jumpers' address.
QStringList TMainForm::BaseAddressWords() const
{
    const quint32 jumpered = JumperedAddress();
    const std::optional<quint32> typed = ParseHexAddress(BaseEdit->Text());
    // Only the bits the card can use are compared, so a typed address that differs from the
    // jumpers in other bits alone still counts as shown by them. A click on a jumper that leaves
    // the box behind ends up here too, and then the jumpers win.
    if (!typed || (*typed & CardFacts::UsableAddressBits) != jumpered)
        return {tr("Base address %1 (hex)").arg(FormatHex(jumpered))};
    QStringList words{tr("Base address %1 (hex)").arg(FormatHex(*typed))};
    // Reached only when the typed address has bits the jumpers cannot set. If the mask drops the
    // lowest bits, a typed 305 over jumpers at 300 prints both, the second as the actual address.
    if (*typed != jumpered)
        words.append(tr("Actual: %1").arg(FormatHex(jumpered)));
    return words;
}

QStringList TMainForm::FilterWords(const TRadioPanel *panel) const
{
    QList<int> on;
    for (const TTwoJumper *jumper : panel->findChildren<TTwoJumper *>(Qt::FindDirectChildrenOnly)) {
        // A closed jumper means the filter is on. Its number is read from the object name,
        // "FilterJumper17" giving 17, so this depends on the names CreateSettingsPanels hands out.
        if (jumper->Closed())
            on.append(jumper->objectName().remove(QStringLiteral("FilterJumper")).toInt());
    }
    if (on.isEmpty())
        return {tr("Filters on: %1").arg(tr("none"))};
    return {tr("Filters on: %1").arg(NumberRanges(on))};
}

// Gathers the settings afresh at each call, so a sheet shows them as they stand when the command
// runs, and later changes do not reach it.
SheetContent TMainForm::JumperSheetContent() const
{
    SheetContent content;
    content.CardName = SetSup->CompanyName() + QLatin1Char(' ') + SetSup->CardNameA();
    content.Date = QDate::currentDate();
    content.Photograph = QImage(QStringLiteral(":/card.jpg"));
    // Read once, so that the block's words and its hints speak of the same interrupt.
    const std::optional<int> irq = JumperedIRQ();
    content.Blocks = {
        SheetBlockOf(BaseBoardHighlight, BaseAddressWords()),
        SheetBlockOf(IRQBoardHighlight, {irq ? QStringLiteral("IRQ %1").arg(*irq) : NoIRQItem()}),
        SheetBlockOf(Filter1BoardHighlight, FilterWords(Filter1Panel)),
        SheetBlockOf(Filter2BoardHighlight, FilterWords(Filter2Panel)),
    };
    // The indexes follow the order of the list above: 0 is the base address, 1 the interrupt.
    // Reordering the blocks means changing these too.
    content.Blocks[0].Hints = AddressSheetHints(JumperedAddress());
    content.Blocks[1].Hints = InterruptSheetHints(irq);
    content.Footer = QStringLiteral("%1 %2").arg(QLatin1String(ProgramName), QLatin1String(ProgramVersion));
    return content;
}

void TMainForm::PrintJumperSheet1Click(QObject *)
{
    QString error;
    SheetPrinting *printing = LoadSheetPrinting(&error);
    if (!printing) {
        ShowSheetFailure(tr("Printing is not available: %1").arg(error));
        return;
    }
    // The lambda below takes its own copy of the sheet, so it can be called after this handler has
    // returned, and as often as needed, with the same content.
    const JumperSheet sheet(JumperSheetContent());
    printing->OpenPreview(this, tr("Print Jumper Sheet"),
                          [sheet](QPagedPaintDevice &printer) { return sheet.Print(printer); });
}

void TMainForm::SaveJumperSheet1Click(QObject *)
{
    auto *dialog = new QFileDialog(this, tr("Save Jumper Sheet as PDF"));
    dialog->setObjectName(QStringLiteral("SaveJumperSheetDialog"));
    // The dialog outlives this method, since open() returns at once; closing it, by either button,
    // deletes it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(tr("PDF files (*.pdf)"));
    // Added to a name without it, before the dialog asks whether to overwrite.
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty string when it cannot determine the documents folder; the home folder
    // stands in then.
    dialog->setDirectory(documents.isEmpty() ? QDir::homePath() : documents);
    dialog->selectFile(tr("%1 jumpers.pdf").arg(SetSup->CardNameA()));
    connect(dialog, &QFileDialog::fileSelected, this, &TMainForm::SaveJumperSheet);
    dialog->open();
}

void TMainForm::SaveJumperSheet(const QString &chosen)
{
    using namespace MessageBoxFlags;
    // The dialog adds the suffix only to a name without any; it asked about
    // the name it returned, not about one with ".pdf" added here.
    QString path = chosen;
    // "card.PDF" stays as it is, while "card.txt" becomes "card.txt.pdf", a name the dialog has
    // not checked.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
        // Any answer other than Yes gives up the save and leaves the existing file alone.
        if (QFileInfo::exists(path)
            && TApplication::MessageBox(tr("%1 already exists.\nDo you want to replace it?").arg(path),
                                        QString::fromLatin1(ProgramName), MB_YESNO | MB_ICONWARNING)
                   != IDYES)
            return;
    }
    QString error;
    if (!WriteSheetPdf(JumperSheet(JumperSheetContent()), path, &error))
        ShowSheetFailure(tr("The jumper sheet could not be saved as %1: %2").arg(path, error));
}
