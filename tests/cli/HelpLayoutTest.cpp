// --help laid out by terminal columns: an ideograph takes two, so Qt's
// layout by UTF-16 units leaves translated tables ragged and too wide.

#include "HelpLayout.h"
#include "HumanText.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

namespace {

constexpr int kTerminal = 79;

// One option as UTF-8 text. The pointers are borrowed and need to last only until HelpOf returns,
// which lets a caller pass the data of a temporary byte array.
struct SOption
{
    const char* name;
    const char* value;
    const char* description;
};

// Gives the help exactly as Qt lays it out, the input that HelpInTerminalColumns is then tested
// on.
QString HelpOf(std::initializer_list<SOption> options)
{
    QCommandLineParser parser;
    for (const SOption& option : options)
        parser.addOption(QCommandLineOption(QString::fromUtf8(option.name), QString::fromUtf8(option.description),
                                            QString::fromUtf8(option.value)));
    return parser.helpText();
}

TEST(HelpLayout, IdeographicTablesLineUpAndKeepWithinTheTerminal)
{
    // The long description holds no blank, so it can only be broken between characters, and its
    // pieces must join again with nothing between them.
    const QString description = QStringLiteral("日付の空（YYYY-MM-DD、1900-01-01から2099-12-31まで）。既定値は今日。"
                                               "この説明は端末の一行に収まらないほど長く書かれています。");
    const QString help = HelpOf({{"on", "日付", "日付の空。"},
                                 {"chart", "ファイル.png", "予報をグラフとして PNG 画像にも描きます。"},
                                 {"from", "日付", description.toUtf8().constData()}});
    const QString laidOut = HelpInTerminalColumns(help);
    QStringList continued;
    // Where the descriptions start, taken from the first option line; -1 until then.
    int column = -1;
    for (const QString& line : laidOut.split(QLatin1Char('\n'))) {
        EXPECT_LE(DisplayWidth(line), kTerminal) << line.toStdString();
        if (!line.startsWith(QLatin1String("  ")))
            continue;
        const QString text = line.trimmed();
        // The description is what follows the last '>', and its start is the line's width less its
        // own. For "  --on <日付>  日付の空。" that is 25 - 10 = 15.
        const int start = DisplayWidth(line) - DisplayWidth(text.mid(text.lastIndexOf(QLatin1Char('>')) + 1).trimmed());
        if (line.startsWith(QLatin1String("  --"))) {
            if (column < 0)
                column = start;
            EXPECT_EQ(start, column) << line.toStdString();
        } else {
            EXPECT_EQ(DisplayWidth(line) - DisplayWidth(text), column) << line.toStdString();
        }
        // Gathers the --from description and every continuation line, so the other options'
        // descriptions must stay short enough for one line.
        if (line.contains(QLatin1String("--from")) || !line.startsWith(QLatin1String("  --")))
            continued << text.mid(text.lastIndexOf(QLatin1Char('>')) + 1).trimmed();
    }
    // Nothing lost or added where the lines were broken and joined again.
    EXPECT_EQ(continued.join(QString()), description);
}

TEST(HelpLayout, OneColumnTextStaysAsQtLaidItOut)
{
    // These letters take several bytes in UTF-8 but one UTF-16 unit and one column each, so both
    // ways of measuring agree and even the wrapped description must come back unchanged.
    const QString help = HelpOf({{"from", "DATE",
                                  "The first day (YYYY-MM-DD, 1900-01-01 to 2099-12-31); default "
                                  "today, and a longer text that Qt wraps at a blank."},
                                 {"size", "WxH", "Größe in Pixeln, «800x400» по умолчанию."}});
    EXPECT_EQ(HelpInTerminalColumns(help), help);
}

} // namespace
