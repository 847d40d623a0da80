#pragma once

#include <QPageLayout>
#include <QString>

class JumperSheet;

// The name of the locale that sets the paper size: LC_ALL, else LC_PAPER,
// else LANG.
QString PaperLocaleName();
// US Letter for a locale of a territory that uses it, A4 for any other.
QPageSize::PageSizeId PaperSizeFor(const QString &locale);

// The page the PDF file gets: the paper of the locale, portrait, 15 mm margins.
QPageLayout SheetPdfPageLayout();

// Writes the sheet as a one-page PDF file. The file appears whole or not at
// all, and an earlier file of that name stays as it was unless the new one
// replaces it whole; on failure `error` says why.
bool WriteSheetPdf(const JumperSheet &sheet, const QString &path, QString *error);
