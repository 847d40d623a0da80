#pragma once

#include <QString>
#include <QStringList>

// The program speaks English of its own: its texts are the translations'
// sources, so under an English or C locale nothing is looked up or loaded.
namespace Languages {

// The shipped translation for languages in order of preference ("de-DE",
// "fr", ...): empty where English comes first or none is shipped.
QString Chosen(const QStringList &uiLanguages);

// Installs the program's and Qt's own translations for the system's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Call once the application exists.
void Install();

} // namespace Languages
