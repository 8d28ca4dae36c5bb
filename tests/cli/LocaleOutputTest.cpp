// What a script reads is the same under every locale, and what a person
// reads is laid out and worded in the locale's language: the locales of the
// translations are compiled into a folder of the test's own (a bare
// system has only C), so this never skips.

#include "OrvessaProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SLocale
{
    const char* name; // as localedef and LC_ALL know it
    const char* language; // LANGUAGE, which picks the translation
    const char* figure; // 0.140105 in the locale's human text: its digits and decimal mark
    const char* quotes[2]; // the language's own quotation marks, as its readers write them
};

// clang-format off
const SLocale kLocales[] = {
    {"de_DE.UTF-8", "de", "0,140105", {"\u201e", "\u201c"}},
    {"fr_FR.UTF-8", "fr", "0,140105", {"\u00ab\u00a0", "\u00a0\u00bb"}},
    {"es_ES.UTF-8", "es", "0,140105", {"\u00ab", "\u00bb"}},
    {"it_IT.UTF-8", "it", "0,140105", {"\u00ab", "\u00bb"}},
    {"pt_BR.UTF-8", "pt_BR:pt", "0,140105", {"\u201c", "\u201d"}},
    {"ru_RU.UTF-8", "ru", "0,140105", {"\u00ab", "\u00bb"}},
    {"ja_JP.UTF-8", "ja", "0.140105", {"\u300c", "\u300d"}},
    {"zh_CN.UTF-8", "zh_CN:zh", "0.140105", {"\u201c", "\u201d"}},
    {"ar_EG.UTF-8", "ar", "\u0660\u066b\u0661\u0664\u0660\u0661\u0660\u0665", {"\u00ab", "\u00bb"}},
};
// clang-format on
// English, as a system without the locales has it.
const SLocale kC = {"C", "", "0.140105", {"\"", "\""}};

// Terminal columns as the C library counts them (two for an ideograph, one
// for a Latin letter), not the program's own count.
int Columns(const QString& text)
{
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t before = uselocale(utf8);
    const std::wstring wide = text.toStdWString();
    const int columns = wcswidth(wide.c_str(), wide.size());
    uselocale(before);
    return columns;
}

struct SMachineCommand
{
    const char* name;
    QStringList arguments;
    bool json; // one JSON object a line
};

// clang-format off
const SMachineCommand kCommands[] = {
    {"sky", {"sky", "--on", "2002-12-14", "--json"}, true},
    {"explained", {"horoscope", "1980-06-15", "1980-12-10", "1955-02-28", "--on", "2002-12-14", "--json", "--explain"},
     true},
    {"week", {"horoscope", "1980-06-15", "2001-01-31", "--on", "2002-12-14", "--period", "week", "--json"}, true},
    {"forecast json", {"forecast", "1980-06-15", "--from", "2002-12-14", "--json"}, true},
    {"forecast csv", {"forecast", "1980-06-15", "--from", "2002-12-14", "--csv"}, false},
};
// clang-format on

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

    // The program run with the locale and the language in force.
    static SOrvessaRun RunInLocale(const SLocale& locale, const QStringList& arguments);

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

SOrvessaRun LocaleOutput::RunInLocale(const SLocale& locale, const QStringList& arguments)
{
    return RunIn(Environment(locale.name, locale.language), arguments);
}

TEST_F(LocaleOutput, MachineOutputIsTheSameAsUnderC)
{
    for (const SMachineCommand& command : kCommands) {
        SCOPED_TRACE(command.name);
        const SOrvessaRun c = RunInLocale(kC, command.arguments);
        ASSERT_EQ(c.status, 0) << c.err.toStdString();
        if (command.json) {
            for (const QByteArray& line : c.out.trimmed().split('\n'))
                ParseObject(line);
        }
        for (const SLocale& locale : kLocales) {
            SCOPED_TRACE(locale.name);
            const SOrvessaRun r = RunInLocale(locale, command.arguments);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_EQ(r.out, c.out);
        }
    }
    // The locales are really in force: the human text of the same sky takes
    // their digits, decimal mark and words, so the comparison above is no C
    // fallback.
    const QStringList sky = {"sky", "--on", "2002-12-14"};
    const QByteArray plain = RunInLocale(kC, sky).out;
    EXPECT_TRUE(plain.contains(" 0.140105 "));
    for (const SLocale& locale : kLocales) {
        const SOrvessaRun text = RunInLocale(locale, sky);
        EXPECT_TRUE(text.out.contains(QByteArray(" ") + locale.figure + " ")) << locale.name << "\n"
                                                                              << text.out.toStdString();
        EXPECT_NE(text.out, plain) << locale.name;
    }
}

// Where the second column of a table line starts, in a terminal's columns:
// after the first cell and the blanks that follow it.
int SecondColumn(const QString& line)
{
    qsizetype i = line.indexOf(QLatin1Char(' '));
    while (i >= 0 && i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    return i < 0 ? -1 : Columns(line.left(i));
}

// The human sky report in every language: translated headings wider than
// the English ones ("Sternzeichen" over the sign numbers) move the cells with
// them, so every number stays under its heading.
TEST_F(LocaleOutput, SkyTableCellsStayUnderTheirHeadings)
{
    std::vector<SLocale> locales(std::begin(kLocales), std::end(kLocales));
    locales.insert(locales.begin(), kC);
    for (const SLocale& locale : locales) {
        SCOPED_TRACE(locale.name);
        const SOrvessaRun r = RunInLocale(locale, {"sky", "--on", "2002-12-14"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 23) << r.out.toStdString();
        // Bodies: a heading line, then Earth, Sun and the four planets; a
        // planet's row fills every column, so it ends where the headings end.
        const QString bodyHeadings = lines.at(2);
        for (int row = 5; row <= 8; ++row)
            EXPECT_EQ(Columns(lines.at(row)), Columns(bodyHeadings)) << r.out.toStdString();
        // Constellations: the last twelve rows under their heading line; the
        // Latin names start where the constellation heading starts.
        const QString signHeadings = lines.at(lines.size() - 14);
        for (qsizetype row = lines.size() - 13; row < lines.size() - 1; ++row)
            EXPECT_EQ(SecondColumn(lines.at(row)), SecondColumn(signHeadings)) << r.out.toStdString();
    }
}

// Where each blank-separated word of a line starts and ends, in a
// terminal's columns (the end is one past its last column).
struct SEdges
{
    std::vector<int> starts, ends;
};

SEdges WordEdges(const QString& line)
{
    SEdges edges;
    int column = 0;
    bool inWord = false;
    for (const QChar c : line) {
        const bool blank = c == QLatin1Char(' ');
        if (!blank && !inWord)
            edges.starts.push_back(column);
        if (blank && inWord)
            edges.ends.push_back(column);
        inWord = !blank;
        column += Columns(QString(c));
    }
    if (inWord)
        edges.ends.push_back(column);
    return edges;
}

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Both tables of the human sky report, in C and every language: the first
// cell of a row (a name, a sign number) starts where a heading starts, and
// (the constellation's name too) every other cell, a number aligned right,
// ends where a heading ends, the last one where the heading line ends.
TEST_F(LocaleOutput, SkyTableCellsLineUpWithTheirHeadings)
{
    std::vector<SLocale> locales(std::begin(kLocales), std::end(kLocales));
    locales.insert(locales.begin(), kC);
    for (const SLocale& locale : locales) {
        SCOPED_TRACE(locale.name);
        const SOrvessaRun r = RunInLocale(locale, {"sky", "--on", "2002-12-14"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 23) << r.out.toStdString();
        const struct
        {
            const char* name;
            qsizetype headings, first, last; // line numbers
            int leftCells; // cells aligned left, at the row's start
            std::size_t cells; // in a full row
        } tables[] = {{"bodies", 2, 3, 8, 1, 6},
                      {"constellations", lines.size() - 14, lines.size() - 13, lines.size() - 2, 2, 7}};
        for (const auto& table : tables) {
            SCOPED_TRACE(table.name);
            const SEdges headings = WordEdges(lines.at(table.headings));
            for (qsizetype row = table.first; row <= table.last; ++row) {
                const SEdges cells = WordEdges(lines.at(row));
                SCOPED_TRACE(("\n" + lines.at(table.headings) + "\n" + lines.at(row)).toStdString());
                for (std::size_t i = 0; i < cells.starts.size(); ++i) {
                    const bool left = static_cast<int>(i) < table.leftCells;
                    EXPECT_TRUE(left ? Contains(headings.starts, cells.starts[i])
                                     : Contains(headings.ends, cells.ends[i]))
                        << "cell " << i;
                }
                if (cells.ends.size() == table.cells) {
                    EXPECT_EQ(cells.ends.back(), headings.ends.back());
                }
            }
        }
    }
}

// Help as a terminal shows it, wrapped by the option parser: no line starts
// with a mark that belongs to the word before it (French : ; ? ! »), as when
// a wrap falls on the space before it.
TEST_F(LocaleOutput, WrappedHelpNeverStartsALineWithAMark)
{
    static const QRegularExpression markFirst(QStringLiteral("^[ \t]*[;:?!»]"), QRegularExpression::MultilineOption);
    for (const SLocale& locale : kLocales) {
        for (const QStringList& arguments :
             {QStringList{"--help"}, QStringList{"horoscope", "--help"}, QStringList{"sky", "--help"},
              QStringList{"render", "--help"}, QStringList{"forecast", "--help"}}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(locale.name), arguments.join(u' ')).toStdString());
            const SOrvessaRun r = RunInLocale(locale, arguments);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            const QRegularExpressionMatch match = markFirst.match(QString::fromUtf8(r.out));
            EXPECT_FALSE(match.hasMatch()) << r.out.toStdString();
        }
    }
}

// Each message is one sentence of the language with the argument put in as
// typed: a %2 in the argument is the user's text, not a place for the range.
TEST_F(LocaleOutput, ArgumentErrorsAreWholeSentencesOfTheLanguage)
{
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* shown; // the argument as the message shows it, within quotation marks
        const char* range; // what the message must still name
    } cases[] = {
        {"month", {"horoscope", "1980-13-01"}, "1980-13-01", "12"},
        {"not a date", {"horoscope", "a%2b%1"}, "a%2b%1", "1901-2099"},
        {"sky date", {"sky", "--on", "2100-01-01"}, "2100-01-01", "2099-12-31"},
        {"number", {"render", "x.png", "--tilt", "%1"}, "%1", "90"},
    };
    // clang-format on
    for (const SLocale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const SOrvessaRun r = RunInLocale(locale, c.arguments);
            EXPECT_EQ(r.status, 2);
            const QString err = QString::fromUtf8(r.err);
            const QString quoted = QString::fromUtf8(locale.quotes[0]) + QString::fromUtf8(c.shown)
                                   + QString::fromUtf8(locale.quotes[1]);
            EXPECT_EQ(err.count(quoted), 1) << r.err.toStdString();
            // A range may take the language's en dash (Russian: 1901–2099).
            const QString range = QLatin1String(c.range);
            EXPECT_TRUE(err.contains(range) || err.contains(QString(range).replace(u'-', u'\u2013')))
                << r.err.toStdString();
            EXPECT_FALSE(err.contains(QLatin1String(" must be "))) << r.err.toStdString();
            EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        }
    }
}

// The line the window prints when it finds no display comes before any
// catalogue is installed: it is read from the program's own catalogues, and
// C keeps it English.
TEST_F(LocaleOutput, TheLineBeforeTheWindowIsInTheLanguage)
{
    // clang-format off
    const struct
    {
        const char* locale;
        const char* language;
        const char* line;
    } cases[] = {
        {"C", "", "orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line "
                  "works without one: orvessa --help"},
        {"de_DE.UTF-8", "de", "orvessa: keine Anzeige für das Fenster (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt); "
                              "die Befehlszeile funktioniert auch ohne: orvessa --help"},
        {"fr_FR.UTF-8", "fr", "orvessa: aucun écran pour la fenêtre (ni WAYLAND_DISPLAY ni DISPLAY n’est défini)\u00a0; la "
                              "ligne de commande fonctionne sans écran\u00a0: orvessa --help"},
        {"ru_RU.UTF-8", "ru", "orvessa: нет дисплея для окна (не задана ни WAYLAND_DISPLAY, ни DISPLAY); командная строка "
                              "работает и без него: orvessa --help"},
        {"zh_CN.UTF-8", "zh_CN:zh", "orvessa: 没有供窗口使用的显示（WAYLAND_DISPLAY 和 DISPLAY 均未设置）；命令行无需显示也能使用："
                                    "orvessa --help"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment environment = Environment(c.locale, c.language);
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.insert(QString::fromLatin1(variable), QString());
        const SOrvessaRun r = RunIn(environment, {});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(QString::fromUtf8(r.err).split(QLatin1Char('\n')).contains(QString::fromUtf8(c.line)))
            << r.err.toStdString();
    }
}

} // namespace

namespace {

// What Qt's own catalogue of a language says for a text of its parser: the
// words ours must never give way to.
QString QtWords(const char* language, const char* text)
{
    QTranslator qt;
    const QLocale locale(QString::fromLatin1(language).section(QLatin1Char(':'), 0, 0));
    if (!qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    return qt.translate("QCommandLineParser", text);
}

} // namespace

// Where Qt's catalogue and ours both translate a text (the help's own lines,
// which Qt's parser writes), ours is what the help says: one wording, with
// the language's own punctuation.
TEST_F(LocaleOutput, HelpSpeaksInOurWordsWhereQtHasItsOwn)
{
    // clang-format off
    const struct
    {
        const char* usage; // the first line's start
        const char* options; // the options' heading
        const char* help; // the line of -h, --help
    } ours[] = {
        {"Aufruf: ", "Optionen:", "Zeigt die Hilfe zu den Befehlszeilenoptionen an."},
        {"Utilisation\u00a0: ", "Options\u00a0:", "Affiche l’aide sur les options de la ligne de commande."},
        {"Uso: ", "Opciones:", "Muestra la ayuda sobre las opciones de la línea de órdenes."},
        {"Uso: ", "Opzioni:", "Mostra l’aiuto sulle opzioni della riga di comando."},
        {"Uso: ", "Opções:", "Mostra a ajuda sobre as opções da linha de comando."},
        {"Использование: ", "Параметры:", "Показать справку по параметрам командной строки."},
        {"使い方：", "オプション：", "コマンドラインオプションのヘルプを表示します。"},
        {"用法：", "选项：", "显示命令行选项的帮助。"},
        {"الاستخدام: ", "الخيارات:", "يعرض المساعدة حول خيارات سطر الأوامر."},
    };
    // clang-format on
    static_assert(std::size(ours) == std::size(kLocales));
    for (std::size_t l = 0; l < std::size(kLocales); ++l) {
        const SLocale& locale = kLocales[l];
        SCOPED_TRACE(locale.name);
        const SOrvessaRun r = RunInLocale(locale, {"sky", "--help"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QString help = QString::fromUtf8(r.out);
        const QStringList lines = help.split(QLatin1Char('\n'));
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(ours[l].usage))) << r.out.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8(ours[l].options))) << r.out.toStdString();
        EXPECT_TRUE(help.simplified().contains(QStringLiteral("-h, --help ") + QString::fromUtf8(ours[l].help)))
            << r.out.toStdString();
        const std::pair<const char*, const char*> shared[] = {
            {"Displays help on commandline options.", ours[l].help},
            {"Options:", ours[l].options},
            {"Usage: %1", ours[l].usage},
        };
        for (const auto& [text, mine] : shared) {
            const QString qt = QtWords(locale.language, text).section(QStringLiteral("%1"), 0, 0).trimmed();
            if (qt.isEmpty() || QString::fromUtf8(mine).trimmed().startsWith(qt))
                continue;
            // A heading is a line of its own; the other two are found anywhere.
            const bool found = text == std::string("Options:") ? lines.contains(qt) : help.contains(qt);
            EXPECT_FALSE(found) << "Qt's " << qt.toStdString() << "\n" << r.out.toStdString();
        }
    }
}

// A missing value or a value given to an option that takes none is told in
// our own sentence, the option in the language's quotation marks, as every
// other mistake on the line is: never Qt's wording, quotes or full stop.
TEST_F(LocaleOutput, ParserMistakesAreToldInOurWords)
{
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* shown;
    } cases[] = {
        {"missing value", {"horoscope", "1980-06-15", "--on"}, "--on"},
        {"value for a flag", {"sky", "--json=yes"}, "--json"},
    };
    std::vector<SLocale> locales(std::begin(kLocales), std::end(kLocales));
    locales.push_back(kC);
    for (const SLocale& locale : locales) {
        SCOPED_TRACE(locale.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const SOrvessaRun r = RunInLocale(locale, c.arguments);
            EXPECT_EQ(r.status, 2);
            const QString err = QString::fromUtf8(r.err);
            const QString quoted = QString::fromUtf8(locale.quotes[0]) + QLatin1String(c.shown)
                                   + QString::fromUtf8(locale.quotes[1]);
            EXPECT_EQ(err.count(quoted), 1) << r.err.toStdString();
            EXPECT_FALSE(err.contains(QStringLiteral("'%1'").arg(QLatin1String(c.shown)))) << r.err.toStdString();
            EXPECT_FALSE(err.contains(QStringLiteral("\u2019%1\u2018").arg(QLatin1String(c.shown))))
                << r.err.toStdString();
            EXPECT_FALSE(err.contains(QLatin1String(". ("))) << r.err.toStdString();
            EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        }
    }
}

// Each value has one name in each language, the one the help's synopsis
// gives it: a translated help or message never names it in English where
// the language has renamed it.
TEST_F(LocaleOutput, TranslatedHelpNamesEachValueInTheLanguage)
{
    // clang-format off
    const struct
    {
        const char* locale;
        const char* language;
        std::vector<std::pair<const char*, const char*>> names; // English, the language's
    } languages[] = {
        {"de_DE.UTF-8", "de", {{"BIRTH", "GEBURT"}, {"DATE", "DATUM"}, {"FILE", "DATEI"}}},
        {"fr_FR.UTF-8", "fr", {{"BIRTH", "NAISSANCE"}, {"FILE", "FICHIER"}}},
        {"es_ES.UTF-8", "es", {{"BIRTH", "NACIMIENTO"}, {"DATE", "FECHA"}, {"FILE", "ARCHIVO"}}},
        {"it_IT.UTF-8", "it", {{"BIRTH", "NASCITA"}, {"DATE", "DATA"}}},
        {"pt_BR.UTF-8", "pt_BR:pt", {{"BIRTH", "NASCIMENTO"}, {"DATE", "DATA"}, {"FILE", "ARQUIVO"}}},
        {"ru_RU.UTF-8", "ru", {{"BIRTH", "РОЖДЕНИЕ"}, {"DATE", "ДАТА"}, {"FILE", "ФАЙЛ"}}},
        {"ja_JP.UTF-8", "ja", {{"BIRTH", "生年月日"}, {"DATE", "日付"}, {"FILE", "ファイル"}}},
    };
    // clang-format on
    const QList<QStringList> runs = {
        {"--help"},           {"horoscope", "--help"}, {"sky", "--help"},
        {"render", "--help"}, {"forecast", "--help"},  {"render"},
        {"forecast"},         {"horoscope"},           {"render", "x.png", "--birth", "1"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        QString all;
        for (const QStringList& arguments : runs) {
            const SOrvessaRun r = RunIn(Environment(language.locale, language.language), arguments);
            all += QString::fromUtf8(r.out + r.err);
        }
        for (const auto& [english, own] : language.names) {
            SCOPED_TRACE(english);
            const QRegularExpression word(QStringLiteral("(?<![\\w-])%1(?!\\w)").arg(QLatin1String(english)));
            const QRegularExpressionMatch match = word.match(all);
            EXPECT_FALSE(match.hasMatch())
                << all.mid(std::max<qsizetype>(0, match.capturedStart() - 60), 120).toStdString();
            EXPECT_TRUE(all.contains(QString::fromUtf8(own)));
        }
    }
}

// Japanese and Chinese write their full-width colon and comma with their
// own space in them: no blank follows, and a Japanese particle joins the word
// before it. Labelled lines still line their values up.
TEST_F(LocaleOutput, FullWidthPunctuationTakesNoBlankAfterIt)
{
    static const QRegularExpression blankAfter(QStringLiteral("[\uff1a\uff1b\uff0c\u3001\u3002][ \u3000]"));
    static const QRegularExpression blankBeforeParticle(
        QStringLiteral("(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}]) +(?=[のはがをにでと])"));
    const QList<QStringList> runs = {{"horoscope", "1980-06-15", "--on", "2002-12-14", "--period", "week"},
                                     {"horoscope", "1980-06-15", "--on", "2002-12-14", "--explain"},
                                     {"horoscope", "1980-13-15"},
                                     {"horoscope", "1980-02-31"},
                                     {"horoscope", "--help"},
                                     {"forecast", "1980-06-15", "--from", "2002-12-14", "--days", "3"}};
    for (const SLocale& locale : kLocales) {
        const QString name = QString::fromLatin1(locale.name);
        if (!name.startsWith(QLatin1String("ja")) && !name.startsWith(QLatin1String("zh")))
            continue;
        SCOPED_TRACE(locale.name);
        for (const QStringList& arguments : runs) {
            SCOPED_TRACE(arguments.join(u' ').toStdString());
            const SOrvessaRun r = RunInLocale(locale, arguments);
            const QString text = QString::fromUtf8(r.out + r.err);
            EXPECT_FALSE(blankAfter.match(text).hasMatch()) << text.toStdString();
            EXPECT_FALSE(blankBeforeParticle.match(text).hasMatch()) << text.toStdString();
        }
    }
}

// Under Arabic a person's text reads in one digit system, the locale's
// (Arabic-Indic): the ratings, counts and terms beside the Arabic words;
// only ISO dates, which a script may read, keep the Latin digits.
TEST_F(LocaleOutput, ArabicTextReadsInOneDigitSystem)
{
    static const QRegularExpression iso(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
    static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    static const QRegularExpression arabicDigit(QStringLiteral("[\u0660-\u0669]"));
    const QList<QStringList> runs = {{"horoscope", "1980-06-15", "--on", "2002-12-14", "--period", "week"},
                                     {"horoscope", "1980-06-15", "1980-12-10", "--on", "2002-12-14"},
                                     {"horoscope", "1980-06-15", "--on", "2002-12-14", "--explain"},
                                     {"forecast", "1980-06-15", "--from", "2002-12-14", "--days", "3"},
                                     {"sky", "--on", "2002-12-14"},
                                     {"horoscope", "1980-02-31"}};
    // A refused day is told with the month's year and length, as a person reads them.
    const QStringList refused = {"horoscope", "1980-02-31"};
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const SOrvessaRun r = RunIn(Environment("ar_EG.UTF-8", "ar"), arguments);
        const bool refusal = arguments == refused;
        ASSERT_EQ(r.status, refusal ? 2 : 0) << r.err.toStdString();
        const QByteArray told = refusal ? r.err : r.out;
        QString text = QString::fromUtf8(told);
        text.remove(iso);
        EXPECT_FALSE(latinDigit.match(text).hasMatch()) << told.toStdString();
        EXPECT_TRUE(arabicDigit.match(text).hasMatch()) << told.toStdString();
    }
}

// Spanish sets a date after its article, "desde el 2003-06-15", "del 15 de
// junio de 1980 al …", as its glossary says: no date of any sentence the
// command line prints, output or refusal, stands right after a bare
// preposition ("desde 2099-12-14", "pase de 2099-12-31").
TEST_F(LocaleOutput, SpanishDatesTakeTheirArticle)
{
    static const QRegularExpression date(QStringLiteral("\\d{4}-\\d{2}-\\d{2}|\\d{1,2} de \\p{Ll}+ de \\d{4}"));
    static const QRegularExpression barePreposition(
        QStringLiteral("(^|[\\s(])(a|con|de|desde|en|entre|hasta|para|por|sobre|tras)\\s+$"),
        QRegularExpression::CaseInsensitiveOption);
    const struct
    {
        const char* name;
        QStringList arguments;
    } runs[] = {
        {"week", {"horoscope", "1980-06-15", "--on", "2002-12-14", "--period", "week"}},
        {"explained", {"horoscope", "1980-06-15", "--on", "2002-12-14", "--explain"}},
        {"batch", {"horoscope", "1980-06-15", "1980-12-10", "--on", "2002-12-14"}},
        {"forecast", {"forecast", "1980-06-15", "--from", "2002-12-14", "--days", "3"}},
        {"sky", {"sky", "--on", "2002-12-14"}},
        {"days past the sky", {"forecast", "1980-06-15", "--from", "2099-12-14", "--days", "30"}},
        {"default days past the sky", {"forecast", "1980-06-15", "--from", "2099-12-14"}},
        {"period past the sky", {"horoscope", "1980-06-15", "--on", "2099-12-30", "--period", "week"}},
        {"date outside the sky", {"horoscope", "1980-06-15", "--on", "2100-01-01"}},
        {"help", {"horoscope", "--help"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const SOrvessaRun r = RunIn(Environment("es_ES.UTF-8", "es"), run.arguments);
        const QString told = QString::fromUtf8(r.out + r.err);
        int dates = 0;
        for (const QString& line : told.split(QLatin1Char('\n'))) {
            for (auto found = date.globalMatch(line); found.hasNext();) {
                const QRegularExpressionMatch match = found.next();
                ++dates;
                EXPECT_FALSE(barePreposition.match(line.left(match.capturedStart())).hasMatch()) << line.toStdString();
            }
        }
        EXPECT_GT(dates, 0) << told.toStdString();
    }
}
