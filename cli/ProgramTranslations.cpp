#include "ProgramTranslations.h"

#include "RatingExplanation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The messages' locale as the C library sees it: LC_ALL, then LC_MESSAGES,
// then LANG.
bool MessagesAreC()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value.startsWith("C.") || value == "POSIX";
    }
    return true;
}

// Owned by the application, so it outlives every window that uses it.
bool Install(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) // "orvessa_pt_BR", then "orvessa_pt"
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

QStringList ProgramTranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            program.filePath(QStringLiteral("../share/orvessa/translations"))};
}

QString InstallProgramTranslations(const QStringList& folders)
{
    if (MessagesAreC())
        return {};
    const QStringList searched = folders.isEmpty() ? ProgramTranslationFolders() : folders;
    // The desktop's languages in its order of preference; English, the
    // language the program is written in, ends the search.
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        for (const QString& folder : searched) {
            if (Install(QStringLiteral("orvessa_") + language, folder)) {
                SetReadingTextLookup([](const char* text) {
                    return QCoreApplication::translate("RatingExplanation", text).toStdString();
                });
                Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
                return language;
            }
        }
    }
    return {};
}
