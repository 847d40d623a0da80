#include "sheetpdf.h"

#include "jumpersheet.h"
#include "programname.h"

#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>

QPageLayout SheetPdfPageLayout()
{
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

bool WriteSheetPdf(const JumperSheet &sheet, const QString &path, QString *error)
{
    // Written beside the target and renamed over it at the end.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(SheetPdfPageLayout());
        writer.setTitle(JumperSheet::tr("Jumper sheet"));
        writer.setCreator(QString::fromLatin1(ProgramName));
        if (!sheet.Print(writer)) {
            file.cancelWriting();
            *error = JumperSheet::tr("the PDF could not be drawn");
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
