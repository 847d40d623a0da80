#include "rtftablebuilder.h"

#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>

namespace {

// Word processors lay tables out at 1440 twips an inch; the screen at 96
// pixels an inch.
constexpr double TwipsPerPixel = 15.0;
constexpr double MaxColumnPixels = 2000; // wider than any page

QTextTableFormat RtfTableFormat()
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(3);
    return format;
}

} // namespace

RtfTableBuilder::RtfTableBuilder(QTextCursor &cursor)
    : FCursor(cursor)
{
}

void RtfTableBuilder::Enter(int depth)
{
    depth = std::clamp(depth, 0, MaxDepth);
    while (int(FTables.size()) > depth)
        CloseInnermost();
    if (!FTables.empty())
        EnterCell(FTables.back());
    // Past the limit, content goes where it would have opened its table.
    while (int(FTables.size()) < depth && FTablesOpened < MaxTables)
        OpenNested();
}

void RtfTableBuilder::EndCell(int depth)
{
    Enter(std::max(depth, 1));
    if (FTables.empty())
        return;
    OpenTable &open = FTables.back();
    // Cells past the limit share the last column.
    open.Column = std::min(open.Column + 1, MaxColumns - 1);
    open.InCell = false;
}

void RtfTableBuilder::EndRow(int depth, const RowGeometry &geometry)
{
    depth = std::clamp(depth, 1, MaxDepth);
    if (int(FTables.size()) < depth)
        return; // no cell of this row was ever opened
    while (int(FTables.size()) > depth)
        CloseInnermost();
    OpenTable &open = FTables.back();
    if (!open.HasWidths)
        SetColumnWidths(open, geometry);
    ++open.Row;
    open.Column = 0;
    open.InCell = false;
}

void RtfTableBuilder::OpenNested()
{
    FTables.push_back(OpenTable{FCursor.insertTable(1, 1, RtfTableFormat())});
    ++FTablesOpened;
}

void RtfTableBuilder::Finish()
{
    for (const OpenTable &open : FTables)
        TrimRows(open);
}

void RtfTableBuilder::TrimRows(const OpenTable &open)
{
    if (open.Table->rows() > open.UsedRows)
        open.Table->removeRows(open.UsedRows, open.Table->rows() - open.UsedRows);
}

void RtfTableBuilder::CloseInnermost()
{
    TrimRows(FTables.back());
    // The document keeps a block after every table: the next content goes there.
    FCursor = FTables.back().Table->lastCursorPosition();
    FCursor.movePosition(QTextCursor::NextBlock);
    FTables.pop_back();
}

void RtfTableBuilder::EnterCell(OpenTable &open)
{
    if (open.InCell)
        return;
    QTextTable *table = open.Table;
    // Rows come in batches that double the table: the table rebuilds its
    // grid of cells after each change of shape. Close trims the spare ones.
    if (open.Row >= table->rows())
        table->appendRows(std::max(open.Row + 1 - table->rows(), std::min(table->rows(), MaxRowBatch)));
    open.UsedRows = std::max(open.UsedRows, open.Row + 1);
    if (open.Column >= table->columns())
        table->appendColumns(open.Column + 1 - table->columns());
    const QTextTableCell cell = table->cellAt(open.Row, open.Column);
    FCursor = cell.lastCursorPosition();
    // A cell entered again (past the column limit) goes on in a paragraph of its own.
    if (cell.firstPosition() != cell.lastPosition())
        FCursor.insertBlock();
    open.InCell = true;
}

void RtfTableBuilder::SetColumnWidths(OpenTable &open, const RowGeometry &geometry)
{
    if (geometry.Edges.size() != open.Table->columns())
        return;
    QList<QTextLength> widths;
    qint64 left = geometry.Left;
    for (const int edge : geometry.Edges) {
        if (edge <= left)
            return; // edges out of order say nothing about the widths
        const double pixels = std::min((edge - left) / TwipsPerPixel, MaxColumnPixels);
        widths.append(QTextLength(QTextLength::FixedLength, pixels));
        left = edge;
    }
    QTextTableFormat format = open.Table->format();
    format.setColumnWidthConstraints(widths);
    open.Table->setFormat(format);
    open.HasWidths = true;
}
