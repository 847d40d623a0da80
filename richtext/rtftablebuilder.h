#pragma once

#include <QList>
#include <QTextCursor>

#include <vector>

class QTextTable;

// Builds the tables of an RTF document, nested ones too, around the reader's
// cursor. RTF marks a paragraph with its nesting depth (0: not in a table)
// and ends cells and rows with control words; rows and columns grow as the
// document fills them, so a row with more cells than the first still fits.
class RtfTableBuilder
{
public:
    explicit RtfTableBuilder(QTextCursor &cursor);
    Q_DISABLE_COPY_MOVE(RtfTableBuilder)

    // Where a row's cells end, in twips from the page margin: Left is the
    // row's own left edge, Edges the right edge of each cell.
    struct RowGeometry
    {
        int Left = 0;
        QList<int> Edges;
    };

    // Moves the cursor to where content at this depth goes: into the current
    // cell of the innermost table, opening or leaving tables on the way.
    void Enter(int depth);
    // Ends the current cell of the table at this depth; the next content goes
    // to the cell beside it.
    void EndCell(int depth);
    // Ends the current row of the table at this depth. The first row whose
    // edges match the table's columns gives the column widths.
    void EndRow(int depth, const RowGeometry &geometry);

    // Drops the spare rows of the tables still open; call once at the end.
    void Finish();

    static constexpr int MaxDepth = 16;
    static constexpr int MaxColumns = 64;
    static constexpr int MaxRowBatch = 256;
    // Each new table costs a walk over the document's tables so far.
    static constexpr int MaxTables = 1000;

private:
    struct OpenTable
    {
        QTextTable *Table = nullptr;
        int Row = 0;
        int Column = 0;
        bool InCell = true; // the cursor is in the cell at Row, Column
        bool HasWidths = false;
        int UsedRows = 1; // rows past these are spare
    };

    void OpenNested();
    void CloseInnermost();
    void TrimRows(const OpenTable &open);
    void EnterCell(OpenTable &open);
    static void SetColumnWidths(OpenTable &open, const RowGeometry &geometry);

    QTextCursor &FCursor;
    std::vector<OpenTable> FTables; // outermost first
    int FTablesOpened = 0;
};
