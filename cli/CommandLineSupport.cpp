#include "CommandLineSupport.h"

#include "SkyYears.h"

#include <QDate>

#include <cstdio>

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "orvessa: %s (see 'orvessa --help')\n", message.c_str());
    return kExitUsage;
}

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
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOption(OnOption());
    if (!parser.parse(arguments)) {
        status = UsageError(parser.errorText().toStdString());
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
        status = UsageError("unexpected argument \"" + positional.at(wanted).toStdString() + "\"");
        return false;
    }
    return true;
}
