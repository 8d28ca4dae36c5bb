#pragma once

#include <QString>

// The desktop's language for every word a person reads: Orvessa's own
// catalogue and Qt's (message-box buttons, the fields' context menus, the file
// dialog), chosen from QLocale::system().uiLanguages() (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). Orvessa's catalogues are built into the program (under
// :/i18n), so none can go missing; Qt's come from Qt's own folder. Machine
// output (JSON, CSV, ISO dates) never passes through a translation.

// Installs the catalogues of the first of the desktop's languages that
// Orvessa speaks into the running application; a C or POSIX message locale
// keeps the English texts whatever LANGUAGE says, as gettext does, and
// English ends the search. Returns the language loaded ("de", "pt_BR"), empty
// for English.
QString InstallProgramTranslations();

// A text translated before any application object exists (the lines printed
// when the display or a part of the program is missing): the same catalogue,
// read without being installed. English when no catalogue is chosen.
QString TranslateEarly(const char* context, const char* text);
