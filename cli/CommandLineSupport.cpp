#include "CommandLineSupport.h"

#include "SkyYears.h"

#include <QDate>

#include <cerrno>
#include <cstdio>
#include <cstring>

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "orvessa: %s (see 'orvessa --help')\n", message.c_str());
    return kExitUsage;
}

int FinishStandardOutput(int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return status;
    if (!flushed && errno != 0)
        std::fprintf(stderr, "orvessa: cannot write to standard output: %s\n", std::strerror(errno));
    else
        std::fputs("orvessa: cannot write to standard output\n", stderr);
    return kExitFailed;
}

int UsageError(const char* format, std::string_view argument)
{
    return UsageError(
        QString::fromUtf8(format).arg(QString::fromStdString(QuotedArgument(argument))).toStdString());
}

namespace {

// Qt's own error texts for a missing or an unexpected value name only the
// command's own options; an unknown option is the user's text, echoed by
// ours.
int ParserError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return UsageError(parser.errorText().toStdString());
    const QString& name = unknown.front();
    return UsageError("unknown option %1", ((name.size() == 1 ? "-" : "--") + name).toStdString());
}

} // namespace

QCommandLineOption OnOption()
{
    return QCommandLineOption(QStringLiteral("on"),
                              QStringLiteral("The sky of DATE (YYYY-MM-DD, %1); default today.")
                                  .arg(QString::fromStdString(SkyRangeText())),
                              QStringLiteral("DATE"));
}

bool ParseCommand(QCommandLineParser& parser, const char* commandName, const QStringList& arguments,
                  int& status)
{
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Qt's own help option would also list --help-all, for Qt's options,
    // which no command takes.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    parser.addOption(OnOption());
    if (!parser.parse(arguments)) {
        status = ParserError(parser);
        return false;
    }
    if (parser.isSet(help)) {
        const QString usage = QStringLiteral("%1 [options]").arg(QString::fromUtf8(commandName));
        std::fputs(parser.helpText().replace(QStringLiteral("[options]"), usage).toStdString().c_str(), stdout);
        status = kExitOk;
        return false;
    }
    for (const QString& name : parser.optionNames()) {
        if (parser.values(name).size() > 1) {
            status = UsageError("--" + name.toStdString() + " given more than once");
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
        std::fprintf(stderr, "orvessa: today's date lies outside the sky's %s; the sky of %s is used\n",
                     SkyRangeText().c_str(), IsoDate(today).c_str());
    }
    return true;
}

bool CheckPositionals(const QCommandLineParser& parser, qsizetype wanted, const char* name, int& status)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < wanted) {
        status = UsageError(std::string("missing ") + name);
        return false;
    }
    if (positional.size() > wanted) {
        status = UsageError("unexpected argument %1", positional.at(wanted).toStdString());
        return false;
    }
    return true;
}
