#include "CommandLine.h"

#include "CalendarDate.h"
#include "DateArgument.h"
#include "SkyReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "orvessa: %s (see 'orvessa --help')\n", message.c_str());
    return kExitUsage;
}

const char* const kOverview =
    "Orvessa gives a personal horoscope beside an animated 3-D view of the sky.\n"
    "Run without arguments to open the window.\n\n"
    "Commands:\n"
    "  horoscope BIRTH [--on DATE] [--json]\n"
    "      The zodiac sign of BIRTH and the Luck, Love and Money ratings\n"
    "      (0-100) for the sky of DATE, as the window's Submit computes them.\n"
    "  sky [--on DATE] [--json]\n"
    "      The Earth, the Sun and four planets at DATE, and the twelve\n"
    "      zodiac constellations.\n\n"
    "BIRTH is YYYY-MM-DD with day 1-31, month 1-12, year 1901-2099.\n"
    "DATE is YYYY-MM-DD from 1900-01-01 to 2099-12-31; the default is today.\n"
    "Run 'orvessa COMMAND --help' for a command's options.\n";

// Today's local date, or the --on value.
bool ResolveSkyDate(const QCommandLineParser& parser, const QCommandLineOption& on, CDateArgument& date,
                    std::string& error)
{
    if (parser.isSet(on))
        return ParseDateArgument(parser.value(on).toStdString(), DateKind::SkyDate, "--on", date, error);
    const QDate today = QDate::currentDate();
    const std::string iso = today.toString(Qt::ISODate).toStdString();
    if (!ParseDateArgument(iso, DateKind::SkyDate, "today's date", date, error)) {
        error += "; give a date with --on";
        return false;
    }
    return true;
}

struct Command
{
    const char* name;
    const char* positional; // nullptr: none
    const char* description;
    int (*run)(const CDateArgument& on, const CDateArgument* birth, bool json);
};

int RunHoroscope(const CDateArgument& on, const CDateArgument* birth, bool json)
{
    const std::string text = HoroscopeReport(*birth, on, json);
    std::fputs(text.c_str(), stdout);
    return kExitOk;
}

int RunSky(const CDateArgument& on, const CDateArgument*, bool json)
{
    const std::string text = SkyReport(on, json);
    std::fputs(text.c_str(), stdout);
    return kExitOk;
}

const Command kCommands[] = {
    {"horoscope", "BIRTH", "The sign of BIRTH and the Luck, Love and Money ratings for the sky of DATE.",
     RunHoroscope},
    {"sky", nullptr, "The bodies and the zodiac constellations at DATE.", RunSky},
};

const Command* FindCommand(const char* name)
{
    for (const Command& command : kCommands) {
        if (std::strcmp(command.name, name) == 0)
            return &command;
    }
    return nullptr;
}

int RunCommand(const Command& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command.description));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption on(QStringLiteral("on"), QStringLiteral("The sky of DATE (YYYY-MM-DD, 1900-01-01 to "
                                                                     "2099-12-31); default today."),
                                QStringLiteral("DATE"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
    parser.addOptions({on, json});
    if (command.positional) {
        parser.addPositionalArgument(QString::fromUtf8(command.positional),
                                     QStringLiteral("Birth date, YYYY-MM-DD (day 1-31, month 1-12, year "
                                                    "1901-2099)."));
    }
    if (!parser.parse(arguments))
        return UsageError(parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        std::fputs(parser.helpText().replace(QStringLiteral("[options]"),
                                             QStringLiteral("%1 [options]").arg(QString::fromUtf8(command.name)))
                       .toStdString()
                       .c_str(),
                   stdout);
        return kExitOk;
    }
    if (parser.values(on).size() > 1)
        return UsageError("--on given more than once");

    const QStringList positional = parser.positionalArguments();
    const qsizetype wanted = command.positional ? 1 : 0;
    if (positional.size() < wanted)
        return UsageError(std::string("missing ") + command.positional);
    if (positional.size() > wanted)
        return UsageError("unexpected argument \"" + positional.at(wanted).toStdString() + "\"");

    std::string error;
    CDateArgument birth;
    if (command.positional
        && !ParseDateArgument(positional.at(0).toStdString(), DateKind::Birth, command.positional, birth, error))
        return UsageError(error);
    CDateArgument date;
    if (!ResolveSkyDate(parser, on, date, error))
        return UsageError(error);
    return command.run(date, command.positional ? &birth : nullptr, parser.isSet(json));
}

} // namespace

bool IsCommandLineRequest(int argc, char** argv)
{
    if (argc < 2)
        return false;
    const char* first = argv[1];
    return first[0] != '-' || std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0
           || std::strcmp(first, "--version") == 0 || std::strcmp(first, "-v") == 0;
}

int RunCommandLine(int argc, char** argv)
{
    if (!IsCommandLineRequest(argc, argv))
        return UsageError("no command given");
    const char* first = argv[1];
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0 || std::strcmp(first, "help") == 0) {
        std::printf("Usage: orvessa [COMMAND [ARGS]]\n\n%s", kOverview);
        return kExitOk;
    }
    if (std::strcmp(first, "--version") == 0 || std::strcmp(first, "-v") == 0) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return kExitOk;
    }
    const Command* command = FindCommand(first);
    if (!command)
        return UsageError(std::string("unknown command \"") + first + "\"");
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeAt(1); // the command name: the parser sees "orvessa ARGS..."
    return RunCommand(*command, arguments);
}
