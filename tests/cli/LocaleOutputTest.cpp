// What a script reads is the same under every locale: the six comma-decimal
// locales are compiled into a folder of the test's own (a bare system has
// only C), so this never skips.

#include "OrvessaProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SLocale
{
    const char* name; // as localedef and LC_ALL know it
    const char* language; // LANGUAGE, which picks the translation
};

const SLocale kLocales[] = {
    {"de_DE.UTF-8", "de"}, {"fr_FR.UTF-8", "fr"},       {"es_ES.UTF-8", "es"},
    {"it_IT.UTF-8", "it"}, {"pt_BR.UTF-8", "pt_BR:pt"}, {"ru_RU.UTF-8", "ru"},
};

struct SMachineCommand
{
    const char* name;
    QStringList arguments;
    bool json; // one JSON object a line
};

const SMachineCommand kCommands[] = {
    {"sky", {"sky", "--on", "2002-12-14", "--json"}, true},
    {"explained", {"horoscope", "1980-06-15", "1980-12-10", "1955-02-28", "--on", "2002-12-14", "--json", "--explain"},
     true},
    {"week", {"horoscope", "1980-06-15", "2001-01-31", "--on", "2002-12-14", "--period", "week", "--json"}, true},
    {"forecast json", {"forecast", "1980-06-15", "--from", "2002-12-14", "--json"}, true},
    {"forecast csv", {"forecast", "1980-06-15", "--from", "2002-12-14", "--csv"}, false},
};

class LocaleOutput : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_locales = new QTemporaryDir;
        ASSERT_TRUE(s_locales->isValid());
        for (const SLocale& locale : kLocales) {
            const QString name = QString::fromLatin1(locale.name);
            QProcess localedef;
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-i"), name.section(QLatin1Char('.'), 0, 0), QStringLiteral("-f"),
                             QStringLiteral("UTF-8"), s_locales->filePath(name)});
            ASSERT_TRUE(localedef.waitForFinished(60000)) << locale.name;
            ASSERT_TRUE(QDir(s_locales->filePath(name)).exists(QStringLiteral("LC_NUMERIC")))
                << locale.name << ": " << localedef.readAllStandardError().toStdString();
        }
    }

    static void TearDownTestSuite()
    {
        delete s_locales;
        s_locales = nullptr;
    }

    static QProcessEnvironment Environment(const char* locale, const char* language)
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LOCPATH"), s_locales->path());
        for (const char* variable : {"LC_ALL", "LANG", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES"})
            environment.insert(QString::fromLatin1(variable), QString::fromLatin1(locale));
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
        return environment;
    }

    static QTemporaryDir* s_locales;
};

QTemporaryDir* LocaleOutput::s_locales = nullptr;

SOrvessaRun RunIn(const QProcessEnvironment& extra, const QStringList& arguments)
{
    return RunOrvessaWith(arguments, [&extra](QProcess& process) {
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(extra);
        process.setProcessEnvironment(environment);
    });
}

TEST_F(LocaleOutput, MachineOutputIsTheSameAsUnderC)
{
    for (const SMachineCommand& command : kCommands) {
        SCOPED_TRACE(command.name);
        const SOrvessaRun c = RunIn(Environment("C", ""), command.arguments);
        ASSERT_EQ(c.status, 0) << c.err.toStdString();
        if (command.json) {
            for (const QByteArray& line : c.out.trimmed().split('\n'))
                ParseObject(line);
        }
        for (const SLocale& locale : kLocales) {
            SCOPED_TRACE(locale.name);
            const SOrvessaRun r = RunIn(Environment(locale.name, locale.language), command.arguments);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_EQ(r.out, c.out);
        }
    }
    // The locales are really in force: the human text of the same sky takes
    // their decimal mark, so the comparison above is no C fallback.
    const QStringList sky = {"sky", "--on", "2002-12-14"};
    EXPECT_TRUE(RunIn(Environment("C", ""), sky).out.contains(" 0.140105 "));
    for (const SLocale& locale : kLocales) {
        const SOrvessaRun text = RunIn(Environment(locale.name, locale.language), sky);
        EXPECT_TRUE(text.out.contains(" 0,140105 ")) << locale.name << "\n" << text.out.toStdString();
    }
}

} // namespace
