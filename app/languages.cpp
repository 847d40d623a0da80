/*
 * Picks the translation that suits the system's languages and loads it at start-up. Install asks
 * Chosen for a language code and, unless that is empty, installs two translators for it: the
 * program's own from the resources and Qt's from its translations folder.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The languages of assets/translations, as the build lists them ("de,fr").
QStringList ShippedLanguages()
{
    return QString::fromLatin1(SETUP_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void InstallTranslator(const QString &fileName, const QString &folder)
{
    // The application owns an installed translator, which must live as long as it is in use; one
    // that fails to load is deleted and the texts stay English.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString Languages::Chosen(const QStringList &uiLanguages)
{
    const QStringList shipped = ShippedLanguages();
    for (const QString &entry : uiLanguages) {
        // "de-DE", "de_DE.UTF-8" and "de" all name German.
        const QString language = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English ends the search, even if a shipped language follows: "en-US", "de" gives no
        // translation. A language that is not shipped is merely passed over.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QString();
        if (shipped.contains(language))
            return language;
    }
    return QString();
}

void Languages::Install()
{
    const QString language = Chosen(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return;
    InstallTranslator(QStringLiteral("dq8800-setup_") + language, QStringLiteral(":/i18n"));
    // Qt's own dialogs and the command line's "Usage:" and "Options:".
    InstallTranslator(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
