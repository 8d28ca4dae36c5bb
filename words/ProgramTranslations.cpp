#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

// Qt learns a language's writing direction from this text in its own
// catalogue, which Windows and some desktops lack; ours says it too, so the
// pictures the command line draws run right to left in Arabic everywhere,
// as the window does.
//: RTL for a language written from right to left, LTR otherwise.
[[maybe_unused]] const char* const kWritingDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The messages' locale as the C library sees it: LC_ALL, then LC_MESSAGES,
// then LANG. Windows has no C locale to fall back on: none set there is the
// user's own language.
bool MessagesAreC()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value.startsWith("C.") || value == "POSIX";
    }
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

// The desktop's languages in its order of preference. Qt reads LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG on Linux; on Windows it reads the user's
// display languages, and these variables, when set (as a Linux user's are
// under Wine, or a script's), still come first, as on Linux.
QStringList DesktopLanguages()
{
#ifdef _WIN32
    const QString messages = [] {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = qEnvironmentVariable(variable);
            if (!value.isEmpty())
                return value;
        }
        return QString();
    }();
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (messages.isEmpty())
        languages << QLocale::system().uiLanguages();
    else
        languages << messages.section(u'.', 0, 0).section(u'@', 0, 0);
    return languages;
#else
    return QLocale::system().uiLanguages();
#endif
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
    for (const QString& language : DesktopLanguages()) {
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
#ifdef _WIN32
    // Numbers and dates follow LC_ALL, LC_NUMERIC or LANG when set, as Qt
    // has them follow on Linux; otherwise the user's Windows locale.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            QLocale::setDefault(QLocale(value.section(u'.', 0, 0).section(u'@', 0, 0)));
            break;
        }
    }
#endif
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
