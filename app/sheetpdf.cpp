#include "sheetpdf.h"

#include "jumpersheet.h"
#include "programname.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Where a Letter locale is the custom (the paper size of the common locale
// data); A4 everywhere else.
const char *const LetterTerritories[] = {"BZ", "CA", "CL", "CO", "CR", "GT", "MX",
                                         "NI", "PA", "PH", "PR", "SV", "US", "VE"};

// The territory of a locale name such as "en_US.UTF-8" or "es_MX@euro".
QString Territory(const QString &locale)
{
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.section(QLatin1Char('_'), 1, 1);
}

// The sheet as PDF, in memory: the writer does not report a device that
// fails it, so the file gets the bytes in one checked write.
QByteArray SheetPdf(const JumperSheet &sheet, QString *error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(SheetPdfPageLayout());
    writer.setTitle(JumperSheet::tr("Jumper sheet"));
    writer.setCreator(QString::fromLatin1(ProgramName));
    if (!sheet.Print(writer)) {
        *error = JumperSheet::tr("the PDF could not be drawn");
        return QByteArray();
    }
    return buffer.data();
}

} // namespace

QString PaperLocaleName()
{
    // The order in which the C library picks the locale of a category.
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QPageSize::PageSizeId PaperSizeFor(const QString &locale)
{
    const QString territory = Territory(locale);
    for (const char *letter : LetterTerritories) {
        if (territory == QLatin1String(letter))
            return QPageSize::Letter;
    }
    return QPageSize::A4;
}

QPageLayout SheetPdfPageLayout()
{
    return QPageLayout(QPageSize(PaperSizeFor(PaperLocaleName())), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool WriteSheetPdf(const JumperSheet &sheet, const QString &path, QString *error)
{
    const QByteArray pdf = SheetPdf(sheet, error);
    if (pdf.isEmpty())
        return false;
    // Written beside the target and renamed over it only once every byte is
    // in; unbuffered, so that no write is left for a flush whose failure
    // would go unseen. A file not committed is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    for (qint64 written = 0; written < pdf.size();) {
        // A short write is followed by one that fails and says why.
        const qint64 more = file.write(pdf.constData() + written, pdf.size() - written);
        if (more <= 0) {
            *error = file.errorString();
            file.cancelWriting();
            return false;
        }
        written += more;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
