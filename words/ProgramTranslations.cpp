#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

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

// Loads into `translator` Orvessa's catalogue for the first of the desktop's
// languages it has one for; `chosen` gets that language's locale.
bool LoadProgramCatalogue(QTranslator& translator, QLocale& chosen)
{
    if (MessagesAreC())
        return false;
    // The desktop's languages in its order of preference; English, the
    // language the program is written in, ends the search. A name Qt does
    // not know (a typing error, another system's name) comes as itself and
    // "C" after it, and is passed over, as gettext passes it over; a C
    // locale of the messages was dealt with above.
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return false;
        if (locale.language() == QLocale::C)
            continue;
        if (translator.load(locale, QStringLiteral("orvessa"), QStringLiteral("_"), kCatalogues)) {
            chosen = locale;
            return true;
        }
    }
    return false;
}

} // namespace

QString InstallProgramTranslations()
{
    // Owned by the application, so they outlive every window that uses them.
    auto* program = new QTranslator(QCoreApplication::instance());
    QLocale chosen;
    if (!LoadProgramCatalogue(*program, chosen)) {
        delete program;
        return {};
    }
    // Qt asks the translator installed last first: Qt's own goes in before
    // ours, so that where both translate a text (the help's own lines, say)
    // the program speaks with one voice, its own.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(qt))
        delete qt;
    if (!QCoreApplication::installTranslator(program)) {
        delete program;
        return {};
    }
    return program->language();
}

QString TranslateEarly(const char* context, const char* text)
{
    static QTranslator* const early = [] {
        auto* translator = new QTranslator;
        QLocale chosen;
        if (LoadProgramCatalogue(*translator, chosen))
            return translator;
        delete translator;
        return static_cast<QTranslator*>(nullptr);
    }();
    const QString translated = early ? early->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}
