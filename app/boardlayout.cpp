// The board side of the card's screen: the photograph and its six markers.
#include "template.h"

#include "boardhighlight.h"
#include "boardimage.h"
#include "cardphotograph.h"
#include "radiopanel.h"
#include "twojumper.h"

#include <QWindow>

namespace {

struct HighlightRow
{
    TBoardHighlight *TMainForm::*Field;
    const char *Name;
    QRect Bounds;
    THighlightType Type;
    const char *RadioPanel;
    const char *Title;
};

// In child order, which is also the order of their menu items.
const HighlightRow Highlights[] = {
    {&TMainForm::IRQBoardHighlight, "IRQBoardHighlight", {32, 320, 129, 33}, htSettings, "IRQPanel",
     QT_TRANSLATE_NOOP("TMainForm", "&IRQ Level")},
    {&TMainForm::IOBoardHighlight, "IOBoardHighlight", {376, 48, 57, 273}, htOptions, "IOPanel",
     QT_TRANSLATE_NOOP("TMainForm", "&I/O")},
    {&TMainForm::InputBoardHighlight, "InputBoardHighlight", {0, 48, 57, 193}, htOptions, "InputPanel",
     QT_TRANSLATE_NOOP("TMainForm", "I&nput")},
    {&TMainForm::Filter1BoardHighlight, "Filter1BoardHighlight", {168, 40, 33, 201}, htSettings, "Filter1Panel",
     QT_TRANSLATE_NOOP("TMainForm", "Manual &Filter Selection Chs 0-15")},
    {&TMainForm::Filter2BoardHighlight, "Filter2BoardHighlight", {232, 40, 33, 201}, htSettings, "Filter2Panel",
     QT_TRANSLATE_NOOP("TMainForm", "Manual &Filter Selection Chs 16-31")},
    {&TMainForm::BaseBoardHighlight, "BaseBoardHighlight", {64, 248, 97, 33}, htSettings, "BasePanel",
     QT_TRANSLATE_NOOP("TMainForm", "&Base Address")},
};

const char CardName[] = QT_TRANSLATE_NOOP("TMainForm", "DQ-8800-RL card");

// Tells a screen reader which panel a jumper belongs to, in the words of the
// marker that opens the panel.
void DescribePanel(TRadioPanel *panel, const QString &caption)
{
    panel->setAccessibleName(caption);
    const QString description = TMainForm::tr("%1 jumpers").arg(caption);
    for (TTwoJumper *jumper : panel->findChildren<TTwoJumper *>(Qt::FindDirectChildrenOnly))
        jumper->setAccessibleDescription(description);
}

} // namespace

void TMainForm::CreateBoard()
{
    BoardImage1 = new TBoardImage(centralWidget());
    BoardImage1->setObjectName(QStringLiteral("BoardImage1"));
    BoardImage1->setGeometry(QRect(QPoint(195, 53), CardPhotographShownSize()));
    BoardImage1->SetAutoSize(false);
    // Shown stretched to the board: decoded at that size where it is smaller,
    // on another thread while the rest of the layout is built.
    FPhotograph = DecodeCardPhotograph(BoardImage1->size() * BoardImage1->devicePixelRatioF());
    BoardImage1->SetStretch(true);
    BoardImage1->setAccessibleName(tr(CardName));

    for (const HighlightRow &row : Highlights) {
        auto *highlight = new TBoardHighlight(BoardImage1);
        highlight->setObjectName(QString::fromLatin1(row.Name));
        highlight->setGeometry(row.Bounds);
        highlight->SetHighlightType(row.Type);
        highlight->SetTitle(tr(row.Title), QString::fromLatin1(row.Title));
        this->*row.Field = highlight;
    }
}

void TMainForm::ShowPhotograph()
{
    if (QWindow *window = windowHandle())
        window->removeEventFilter(this);
    BoardImage1->removeEventFilter(this);
    TPicture photograph;
    photograph.SetDecodedFile(FPhotograph.get());
    BoardImage1->SetPicture(&photograph);
}

bool TMainForm::DrawsBoardFirst(QObject *watched, QEvent *event) const
{
    // Given at the expose, the photograph is in the first paint; given at the
    // board's own paint, it comes with a second one.
    return (event->type() == QEvent::Expose && watched == windowHandle())
           || (event->type() == QEvent::Paint && watched == BoardImage1);
}

void TMainForm::ResolveBoardReferences()
{
    BoardImage1->SetFirst(BaseBoardHighlight);
    BoardImage1->SetMenu(MainMenu1);
    for (const HighlightRow &row : Highlights) {
        auto *panel = findChild<TRadioPanel *>(QString::fromLatin1(row.RadioPanel));
        (this->*row.Field)->SetRadioPanel(panel);
        if (panel)
            DescribePanel(panel, (this->*row.Field)->CaptionText());
    }
}
