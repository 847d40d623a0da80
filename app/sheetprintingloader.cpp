/*
 * Finds the printing module at run time, asks its entry function for the printing object and hands
 * that same object to later callers. Both functions share the pointer kept in
 * LoadSheetPrintingFrom, so after one success the folder no longer matters and nothing is loaded
 * again.
 */
#include "sheetprinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

const char SheetPrintingModuleName[] = "dq8800-setup-print";

} // namespace

SheetPrinting *LoadSheetPrintingFrom(const QString &folder, QString *error)
{
    static SheetPrinting *loaded = nullptr;
    // Never unloaded: the dialogs' classes live in it. (QLibrary's destructor leaves it loaded.)
    static QLibrary module;
    if (loaded)
        return loaded;
    // Only absolute folders: a bare name would let the loader search.
    if (!QDir::isAbsolutePath(folder)) {
        *error = QCoreApplication::translate("JumperSheet", "the printing module's folder is not absolute");
        return nullptr;
    }
    module.setFileName(QDir(folder).filePath(QString::fromLatin1(SheetPrintingModuleName)));
    const auto create = reinterpret_cast<CreateSheetPrintingFunction>(module.resolve(CreateSheetPrintingName));
    // resolve() loads the library itself when needed, so null here covers a missing file as well
    // as a missing symbol.
    if (!create) {
        *error = module.errorString();
        return nullptr;
    }
    loaded = create();
    return loaded;
}

SheetPrinting *LoadSheetPrinting(QString *error)
{
    const QDir program(QCoreApplication::applicationDirPath());
    QString firstError;
    for (const QString &folder : {program.absolutePath(),
                                  QDir::cleanPath(program.filePath(QStringLiteral(PRINT_MODULE_FROM_PROGRAM)))}) {
        // After a failed first folder and a successful second, `error` still holds the first
        // message, so success is told by the pointer alone.
        if (SheetPrinting *printing = LoadSheetPrintingFrom(folder, error))
            return printing;
        if (firstError.isEmpty())
            firstError = *error;
    }
    *error = firstError;
    return nullptr;
}
