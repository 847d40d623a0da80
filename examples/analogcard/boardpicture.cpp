/*
 * Paints the board's picture in code, so no image file is needed. BoardPicture() fills the
 * background, draws the fixed details and the card's name, then lets one helper draw each part
 * inside its BoardParts rectangle, the same rectangles that place the markers. The helpers share
 * one painter and inherit its pen and brush, so the order of the settings matters.
 */
#include "boardpicture.h"

#include <QPainter>

namespace {

void DrawConnector(QPainter &painter)
{
    const QRect body = BoardParts::Connector.adjusted(8, 8, -8, -8);
    painter.fillRect(body, QColor(70, 70, 76));
    painter.setBrush(QColor(212, 175, 55));
    painter.setPen(Qt::NoPen);
    // The body spans y = 48 to 231, so the contact rows run from 58 in steps of 16 to 218, two
    // contacts in each.
    for (int y = body.top() + 10; y < body.bottom() - 6; y += 16) {
        painter.drawEllipse(QPoint(body.left() + 12, y), 4, 4);
        painter.drawEllipse(QPoint(body.right() - 12, y), 4, 4);
    }
}

void DrawJumperBlock(QPainter &painter)
{
    const QRect block = BoardParts::RangeJumpers.adjusted(8, 10, -8, -10);
    painter.fillRect(block, QColor(30, 30, 30));
    painter.setBrush(QColor(212, 175, 55));
    for (int x = block.left() + 8; x < block.right(); x += 14)
        painter.drawRect(x, block.center().y() - 3, 6, 6);
}

// A red switch block: eight slides for the address, four for the interrupt.
void DrawSwitchBlock(QPainter &painter)
{
    const QRect block = BoardParts::AddressSwitches.adjusted(8, 10, -8, -10);
    painter.fillRect(block, QColor(180, 30, 30));
    painter.setBrush(QColor(235, 235, 235));
    // Slides 4 pixels wide stand 8 apart, from x = 108 to 196, inside the block that starts at 104
    // and ends at 207.
    for (int i = 0; i < 12; ++i)
        painter.drawRect(block.left() + 4 + i * 8, block.top() + 5, 4, block.height() - 10);
}

void DrawTrimmers(QPainter &painter)
{
    for (int i = 0; i < 4; ++i) {
        // The left edges fall at x = 310, 340, 370 and 400, leaving 6 pixels between trimmers.
        const QRect trimmer(BoardParts::Trimmers.left() + 10 + i * 30, BoardParts::Trimmers.top() + 14, 24, 24);
        painter.setBrush(QColor(40, 90, 200));
        painter.drawRect(trimmer);
        painter.setBrush(QColor(235, 235, 235));
        painter.drawEllipse(trimmer.adjusted(5, 5, -5, -5));
    }
}

} // namespace

QImage BoardPicture()
{
    QImage picture(BoardParts::Size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the whole picture must be filled before anything
    // is drawn.
    picture.fill(QColor(20, 100, 60));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Gold edge fingers along the bottom, where the card meets the slot.
    painter.fillRect(QRect(120, 276, 300, 24), QColor(212, 175, 55));
    painter.fillRect(QRect(190, 150, 70, 34), QColor(25, 25, 25));
    painter.fillRect(QRect(300, 160, 110, 60), QColor(25, 25, 25));
    painter.setPen(QColor(240, 240, 240));
    painter.drawText(QRect(300, 240, 170, 24), Qt::AlignCenter, QStringLiteral("DQ-4400-AI"));
    // The text needed a pen; the parts must have none, or their shapes would get a light outline.
    painter.setPen(Qt::NoPen);
    DrawConnector(painter);
    DrawJumperBlock(painter);
    DrawSwitchBlock(painter);
    DrawTrimmers(painter);
    return picture;
}
