#pragma once

#include <QString>
#include <QStringList>

// The desktop's language for every word a person reads: Orvessa's own
// catalogue and Qt's (message-box buttons, the fields' context menus, the file
// dialog), chosen from QLocale::system().uiLanguages() (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). Machine output (JSON, CSV, ISO dates) never passes
// through a translation.

// Where Orvessa's catalogues are looked for: beside the program in the build
// (translations/), then the installed data folder (../share/orvessa/translations).
QStringList ProgramTranslationFolders();

// Installs the catalogues of the first of the desktop's languages that
// Orvessa speaks into the running application; a C or POSIX message locale
// keeps the English texts whatever LANGUAGE says, as gettext does. Returns the
// language loaded ("de", "pt_BR"), empty for English. `folders` empty: the
// folders above.
QString InstallProgramTranslations(const QStringList& folders = {});
