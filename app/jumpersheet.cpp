#include "jumpersheet.h"

#include "jumperpicture.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {

// The page is laid out in a design space of about a point a unit, then
// scaled to fit the printer's paint area.
const QSizeF SheetDesignSize(510, 720);
const qreal SheetPhotographWidth = 280;
const QPointF SheetPhotographAt(0, 36);
const qreal SheetGap = 6;
const qreal SheetTitleHeight = 14;
const qreal SheetWordsHeight = 13;
const qreal SheetHintHeight = 11;
// Base, IRQ, then the two filter columns: two slots beside the photograph,
// two below it. A block that does not fit its slot is drawn smaller.
const QRectF SheetSlots[] = {
    {296, 36, 214, 124},
    {296, 170, 214, 124},
    {0, 310, 250, 286},
    {260, 310, 250, 286},
};
const qreal SheetLegendTop = 602;
// The lines to fill in by hand, two to a row.
const qreal SheetFillInTop = 630;
const qreal SheetFillInRowHeight = 20;
const qreal SheetFillInColumnWidth = 250;
const qreal SheetFooterTop = 696;
const QSize SheetLegendJumper(34, 18);

QFont SheetFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // The same widths on the screen that measures and on the paper that prints.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont WordsFont()
{
    return SheetFont(10);
}

QFont HintFont()
{
    QFont font = SheetFont(8);
    font.setItalic(true);
    return font;
}

// `texts` broken into the lines they take in `width`, each wrapped on its own.
QStringList WrappedLines(const QStringList &texts, const QFont &font, qreal width)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &text : texts) {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

// On paper a closed jumper is its dark shunt alone and an open one a white
// header with two black pins: apart in pure black and white as in colour.
JumperPicture::Look PaperLook(JumperPicture::Look look)
{
    // Dark enough to dither to mostly black, still its colour on a colour printer.
    look.Jumper = look.Jumper.darker(160);
    look.Base = Qt::white;
    look.Pin = Qt::black;
    look.Border = bsSingle;
    look.ShuntHidesPins = true;
    return look;
}

// A jumper drawn a little inside its box, so that neighbours that touch on
// screen stay apart on paper.
QRectF PaperBox(const QRectF &box)
{
    const qreal inset = std::max(1.5, 0.1 * std::min(box.width(), box.height()));
    return box.adjusted(inset, inset, -inset, -inset);
}

QRectF UnitedBoxes(const QList<SheetJumper> &jumpers)
{
    QRectF bounds;
    for (const SheetJumper &jumper : jumpers)
        bounds = bounds.united(jumper.Box).united(jumper.LabelBox);
    return bounds;
}

} // namespace

JumperSheet::JumperSheet(SheetContent content)
    : FContent(std::move(content))
{
}

QTransform JumperSheet::DesignToPage(const QRectF &page) const
{
    const qreal scale =
        std::min(page.width() / SheetDesignSize.width(), page.height() / SheetDesignSize.height());
    const qreal left = page.left() + (page.width() - SheetDesignSize.width() * scale) / 2;
    return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(left, page.top());
}

QRectF JumperSheet::BlockArea(int block) const
{
    return block < int(std::size(SheetSlots)) ? SheetSlots[block] : QRectF();
}

// Wrapped a little short of the block's width: the paper's glyphs may come
// out a hair wider than the measured ones.
QStringList JumperSheet::WordLines(int block) const
{
    return WrappedLines(FContent.Blocks.at(block).Words, WordsFont(), BlockArea(block).width() * 0.97);
}

QStringList JumperSheet::HintLines(int block) const
{
    return WrappedLines(FContent.Blocks.at(block).Hints, HintFont(), BlockArea(block).width() * 0.97);
}

qreal JumperSheet::JumpersTop(int block) const
{
    return BlockArea(block).top() + SheetTitleHeight + SheetWordsHeight * WordLines(block).size()
           + SheetHintHeight * HintLines(block).size() + SheetGap;
}

// The jumpers go below the title, the words and the hints, at their screen
// size, or smaller when the slot is too small for them. Maps the block's own
// coordinates into the design space; none when there is no room.
std::optional<QTransform> JumperSheet::JumperPlacement(int block) const
{
    const SheetBlock &content = FContent.Blocks.at(block);
    const QRectF area = BlockArea(block);
    const QRectF bounds = UnitedBoxes(content.Jumpers);
    const qreal top = JumpersTop(block);
    const qreal room = area.bottom() - top;
    if (area.isEmpty() || bounds.isEmpty() || room <= 0)
        return std::nullopt;
    const qreal scale = std::min({1.0, area.width() / bounds.width(), room / bounds.height()});
    return QTransform::fromTranslate(-bounds.left(), -bounds.top()) * QTransform::fromScale(scale, scale)
           * QTransform::fromTranslate(area.left(), top);
}

QList<QRectF> JumperSheet::JumperBoxes(int block, const QRectF &page) const
{
    QList<QRectF> boxes;
    const std::optional<QTransform> placement = JumperPlacement(block);
    if (!placement)
        return boxes;
    const QTransform toPage = *placement * DesignToPage(page);
    for (const SheetJumper &jumper : FContent.Blocks.at(block).Jumpers)
        boxes.append(toPage.mapRect(jumper.Box));
    return boxes;
}

void JumperSheet::Paint(QPainter &painter, const QRectF &page) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(DesignToPage(page), true);
    PaintTitle(painter);
    PaintPhotograph(painter);
    for (int block = 0; block < FContent.Blocks.size(); ++block)
        PaintBlock(painter, block);
    PaintLegend(painter);
    PaintFillIn(painter);
    PaintFooter(painter);
    painter.restore();
}

void JumperSheet::PaintTitle(QPainter &painter) const
{
    const QRectF line(0, 0, SheetDesignSize.width(), 22);
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(15, QFont::Bold));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, tr("%1 Jumper Settings").arg(FContent.CardName));
    painter.setFont(SheetFont(11));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, FContent.Date.toString(Qt::ISODate));
    painter.drawLine(QPointF(0, 26), QPointF(SheetDesignSize.width(), 26));
}

void JumperSheet::PaintPhotograph(QPainter &painter) const
{
    const QImage &photograph = FContent.Photograph;
    const qreal height = photograph.isNull()
                             ? SheetPhotographWidth
                             : SheetPhotographWidth * photograph.height() / photograph.width();
    const QRectF frame(SheetPhotographAt, QSizeF(SheetPhotographWidth, height));
    if (!photograph.isNull())
        painter.drawImage(frame, photograph);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    for (int block = 0; block < FContent.Blocks.size(); ++block) {
        const QRectF ring = FContent.Blocks.at(block).Ring;
        if (ring.isEmpty())
            continue;
        const QRectF area(frame.left() + ring.left() * frame.width(), frame.top() + ring.top() * frame.height(),
                          ring.width() * frame.width(), ring.height() * frame.height());
        // A yellow ring edged in black reads on colour and on black-and-white paper.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 4));
        painter.drawEllipse(area);
        painter.setPen(QPen(QColor(255, 255, 0), 2));
        painter.drawEllipse(area);

        // The block's number beside its ring: above a tall ring, right of a wide one.
        const qreal radius = 7;
        const QPointF centre = area.height() > area.width()
                                   ? QPointF(area.center().x(), area.top() - radius - 2)
                                   : QPointF(area.right() + radius + 2, area.center().y());
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, radius, radius);
        painter.setFont(SheetFont(10, QFont::Bold));
        painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                         QString::number(block + 1));
    }
}

void JumperSheet::PaintBlock(QPainter &painter, int block) const
{
    const SheetBlock &content = FContent.Blocks.at(block);
    const QRectF area = BlockArea(block);
    if (area.isEmpty())
        return;
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(11, QFont::Bold));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), SheetTitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1  %2").arg(block + 1).arg(content.Title));
    painter.setFont(WordsFont());
    qreal top = area.top() + SheetTitleHeight;
    for (const QString &line : WordLines(block)) {
        painter.drawText(QRectF(area.left(), top, area.width(), SheetWordsHeight), Qt::AlignLeft | Qt::AlignTop,
                         line);
        top += SheetWordsHeight;
    }
    painter.setFont(HintFont());
    for (const QString &line : HintLines(block)) {
        painter.drawText(QRectF(area.left(), top, area.width(), SheetHintHeight), Qt::AlignLeft | Qt::AlignTop,
                         line);
        top += SheetHintHeight;
    }

    const std::optional<QTransform> placement = JumperPlacement(block);
    if (!placement)
        return;
    painter.save();
    painter.setTransform(*placement, true);
    painter.setFont(SheetFont(9));
    painter.setPen(Qt::black);
    for (const SheetJumper &jumper : content.Jumpers) {
        const bool standing = jumper.Orientation == otLeft || jumper.Orientation == otRight;
        const QSize lying = standing ? jumper.Box.size().toSize().transposed() : jumper.Box.size().toSize();
        JumperPicture(lying, jumper.Closed, PaperLook(jumper.Look))
            .Paint(painter, PaperBox(jumper.Box), jumper.Orientation);
        painter.drawText(jumper.LabelBox, Qt::AlignCenter, jumper.Label);
    }
    painter.restore();
}

void JumperSheet::PaintLegend(QPainter &painter) const
{
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(10));
    qreal left = 0;
    for (const bool closed : {true, false}) {
        const QRectF sample(QPointF(left, SheetLegendTop), QSizeF(SheetLegendJumper));
        JumperPicture(SheetLegendJumper, closed, PaperLook(JumperPicture::Look())).Paint(painter, PaperBox(sample), otUp);
        const QString words = closed ? tr("closed: a shunt over both pins") : tr("open: both pins bare");
        painter.drawText(QRectF(left + SheetLegendJumper.width() + 6, SheetLegendTop, 220, SheetLegendJumper.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, words);
        left += 270;
    }
}

void JumperSheet::PaintFillIn(QPainter &painter) const
{
    const QString labels[] = {tr("Computer:"), tr("Slot:"), tr("Serial number:"), tr("Set by:"), tr("Date:")};
    painter.setFont(WordsFont());
    const QFontMetricsF metrics(WordsFont());
    for (int i = 0; i < int(std::size(labels)); ++i) {
        const qreal left = (i % 2) * (SheetFillInColumnWidth + SheetGap + 4);
        const qreal bottom = SheetFillInTop + (i / 2 + 1) * SheetFillInRowHeight;
        const QRectF label(left, bottom - SheetFillInRowHeight, SheetFillInColumnWidth, SheetFillInRowHeight - 3);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignBottom, labels[i]);
        painter.setPen(QPen(Qt::black, 0.5));
        const qreal lineFrom = left + metrics.horizontalAdvance(labels[i]) + 4;
        painter.drawLine(QPointF(lineFrom, bottom - 3), QPointF(left + SheetFillInColumnWidth, bottom - 3));
    }
}

void JumperSheet::PaintFooter(QPainter &painter) const
{
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(0, SheetFooterTop), QPointF(SheetDesignSize.width(), SheetFooterTop));
    painter.setFont(SheetFont(9));
    painter.drawText(QRectF(0, SheetFooterTop + 4, SheetDesignSize.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     FContent.Footer);
}

bool JumperSheet::Print(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Paint(painter, QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}

QString JumperSheet::PatternText() const
{
    QStringList lines;
    for (const SheetBlock &block : FContent.Blocks) {
        QStringList jumpers;
        for (const SheetJumper &jumper : block.Jumpers)
            jumpers.append((jumper.Closed ? tr("%1 closed") : tr("%1 open")).arg(jumper.Name));
        lines.append(QStringList{block.Title, block.Words.join(QStringLiteral(", ")), jumpers.join(QStringLiteral(", "))}
                         .join(QStringLiteral(" | ")));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
