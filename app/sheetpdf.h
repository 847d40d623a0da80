#pragma once

#include <QPageLayout>
#include <QString>

class JumperSheet;

// The page the PDF file gets: A4, or US Letter where the locale measures in
// inches, portrait, 15 mm margins.
QPageLayout SheetPdfPageLayout();

// Writes the sheet as a one-page PDF file. The file appears whole or not at
// all; on failure `error` says why.
bool WriteSheetPdf(const JumperSheet &sheet, const QString &path, QString *error);
