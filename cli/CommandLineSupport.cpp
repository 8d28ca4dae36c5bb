#include "CommandLineSupport.h"

#include "CalendarQDate.h"
#include "HelpLayout.h"
#include "SkyYears.h"

#include <QCoreApplication>
#include <QDate>

#include <cerrno>
#include <cstdio>
#include <cstring>

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "orvessa: %s\n",
                 qPrintable(QCoreApplication::translate("CommandLine", "%1 (see 'orvessa --help')")
                                .arg(QString::fromStdString(message))));
    return kExitUsage;
}

int FinishStandardOutput(int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return status;
    const QString message = !flushed && errno != 0
                                ? QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                                      .arg(QString::fromLocal8Bit(std::strerror(errno)))
                                : QCoreApplication::translate("CommandLine", "cannot write to standard output");
    std::fprintf(stderr, "orvessa: %s\n", qPrintable(message));
    return kExitFailed;
}

int ReportOutOfMemory()
{
    std::fflush(stdout);
    std::fprintf(
        stderr, "orvessa: %s\n",
        qPrintable(QCoreApplication::translate("CommandLine", "not enough memory to finish; nothing more was done")));
    std::fflush(stderr);
    return kExitFailed;
}

int ReportNoPictureDrawing()
{
    std::fprintf(
        stderr, "orvessa: %s\n",
        qPrintable(QCoreApplication::translate("CommandLine", "cannot render: no picture drawing in this process")));
    return kExitFailed;
}

int UsageError(const char* format, std::string_view argument)
{
    return UsageError(QCoreApplication::translate("CommandLine", format)
                          .arg(QString::fromStdString(QuotedArgument(argument)))
                          .toStdString());
}

namespace {

// Qt's parser words its own errors, in its own quotation marks and with a
// full stop before our "(see ...)"; every line we print is ours. Its other
// two failures are told apart by what it read: a value given to an option
// that takes none ("--json=1") is not among the option's values, and a
// missing one can only be the last argument's.
int ValueError(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList found = parser.optionNames();
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1String("--")) || equals < 0)
            continue;
        const QString name = argument.mid(2, equals - 2);
        if (found.contains(name) && !parser.values(name).contains(argument.mid(equals + 1)))
            return UsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value"),
                              argument.left(equals).toStdString());
    }
    return UsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"), arguments.last().toStdString());
}

int ParserError(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return ValueError(parser, arguments);
    const QString& name = unknown.front();
    QString shown = (name.size() == 1 ? "-" : "--") + name;
    // Qt reads "-platform" as the letters -p -l -a ...: the word as given
    // says more than its first letter.
    if (name.size() == 1) {
        for (const QString& argument : arguments.mid(1)) {
            if (argument == QLatin1String("--"))
                break;
            if (argument.startsWith(shown) && !argument.startsWith(QLatin1String("--"))) {
                shown = argument;
                break;
            }
        }
    }
    return UsageError(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), shown.toStdString());
}

} // namespace

QCommandLineOption OnOption()
{
    return QCommandLineOption(
        QStringLiteral("on"),
        QCoreApplication::translate("CommandLine", "The sky of DATE (YYYY-MM-DD, %1); default today.")
            .arg(QString::fromStdString(SkyRangeText())),
        QCoreApplication::translate("CommandLine", "DATE", "a value's name in --help"));
}

// The words Qt's parser puts around the help's tables, given to our own
// catalogue so that they read as the rest of the help does.
[[maybe_unused]] constexpr const char* kParserWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
};

bool ParseCommand(QCommandLineParser& parser, const char* commandName, const QStringList& arguments, int& status)
{
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Qt's own help option would also list --help-all, for Qt's options,
    // which no command takes.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    parser.addOption(OnOption());
    if (!parser.parse(arguments)) {
        status = ParserError(parser, arguments);
        return false;
    }
    if (parser.isSet(help)) {
        // Qt's catalogue translates "[options]" along with the rest of its help.
        // Its usage line names the program as it was started, which is
        // outside text, escaped as messages escape it.
        const QString options = QCoreApplication::translate("QCommandLineParser", "[options]");
        const QString program = arguments.value(0);
        const QString usage = QStringLiteral("%1 %2 %3")
                                  .arg(QString::fromStdString(EscapedText(program.toStdString())),
                                       QString::fromUtf8(commandName), options);
        const QString text = parser.helpText().replace(program + QLatin1Char(' ') + options, usage);
        std::fputs(HelpInTerminalColumns(text).toStdString().c_str(), stdout);
        status = kExitOk;
        return false;
    }
    for (const QString& name : parser.optionNames()) {
        if (parser.values(name).size() > 1) {
            status = UsageError(
                QCoreApplication::translate("CommandLine", "--%1 given more than once").arg(name).toStdString());
            return false;
        }
    }
    return true;
}

// Without --on, today as the window takes it: a clock outside the sky's
// years gives the nearest covered day, with a note on stderr.
bool ResolveSkyDate(const QCommandLineParser& parser, CDateArgument& date, std::string& error)
{
    if (parser.isSet(QStringLiteral("on"))) {
        return ParseDateArgument(parser.value(QStringLiteral("on")).toStdString(), DateKind::SkyDate, "--on", date,
                                 error);
    }
    const QDate clock = QDate::currentDate();
    const CCalendarDate today = SkyDayOfClock(clock.isValid(), clock.day(), clock.month(), clock.year());
    today.GetDayMonthYear(date.day, date.month, date.year);
    if (!clock.isValid() || clock.day() != date.day || clock.month() != date.month || clock.year() != date.year) {
        std::fprintf(
            stderr, "orvessa: %s\n",
            qPrintable(QCoreApplication::translate("CommandLine",
                                                   "today's date lies outside the sky's %1; the sky of %2 is used")
                           .arg(QString::fromStdString(SkyRangeText()), IsoDateText(today))));
    }
    return true;
}

bool CheckPositionals(const QCommandLineParser& parser, qsizetype wanted, const char* name, int& status)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < wanted) {
        // The value as the help names it in the language.
        const QString shown = QCoreApplication::translate("CommandLine", name, "a value's name in --help");
        status = UsageError(QCoreApplication::translate("CommandLine", "missing %1").arg(shown).toStdString());
        return false;
    }
    if (positional.size() > wanted) {
        status = UsageError(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"),
                            positional.at(wanted).toStdString());
        return false;
    }
    return true;
}

bool ReadPictureRequest(const QCommandLineParser& parser, const SPictureOption& option, SPictureRequest& picture,
                        std::string& error)
{
    const bool hasSize = parser.isSet(QStringLiteral("size"));
    picture = {{}, option.defaultSize};
    if (!parser.isSet(option.name)) {
        if (hasSize)
            error = option.sizeAlone.toStdString();
        return !hasSize;
    }
    picture.file = parser.value(option.name);
    if (picture.file.isEmpty() || !option.refused.isEmpty()) {
        error = (picture.file.isEmpty() ? option.emptyFile : option.refused).toStdString();
        return false;
    }
    int width = option.defaultSize.width(), height = option.defaultSize.height();
    if (hasSize
        && !ParseSizeArgument(parser.value(QStringLiteral("size")).toStdString(), option.maxSide, "--size", width,
                              height, error))
        return false;
    picture.size = QSize(width, height);
    return true;
}
