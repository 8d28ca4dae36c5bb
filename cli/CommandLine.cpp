#include "CommandLine.h"

#include "CommandLineSupport.h"
#include "HoroscopeCommand.h"
#include "ForecastCommand.h"
#include "ProgramTranslations.h"
#include "SkyReport.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Overview()
{
    return QCoreApplication::translate("CommandLine",
                                       "Orvessa gives a personal horoscope beside an animated 3-D view of the sky.\n"
                                       "Run without arguments to open the window.\n\n"
                                       "Commands:\n  %1\n"
             "      The zodiac sign of each BIRTH and the Luck, Love and Money ratings\n"
             "      (0-100) for the sky of DATE, as the window's Submit computes them;\n"
             "      --period rates tomorrow, a week or the rest of the month, and\n"
             "      --explain shows each rating term by term. BIRTH - reads birth\n"
             "      dates from standard input, one per line.\n"
             "  sky [--on DATE] [--json]\n"
             "      The Earth, the Sun and four planets at DATE, and the twelve\n"
             "      zodiac constellations.\n"
             "  render FILE.png [--on DATE] [--birth BIRTH] [--size WxH] [--tilt 0..90]\n"
             "         [--turn -180..180] [--trail-days N]\n"
             "      Draws the sky of DATE off-screen into a PNG picture.\n"
             "  forecast BIRTH [--from DATE] [--days N] [--json | --csv]\n"
             "           [--chart FILE.png [--size WxH]]\n"
             "      Luck, Love and Money for each of N days (1-366, default 30) from\n"
             "      DATE, best days marked; --chart draws them into a PNG picture.\n\n"
             "BIRTH is YYYY-MM-DD with %2.\nDATE is YYYY-MM-DD from %3; the default is today.\n"
             "Run 'orvessa COMMAND --help' for a command's options.\n")
        .arg(QString::fromLatin1(kHoroscopeSynopsis), QString::fromStdString(BirthRangeText()),
             QString::fromStdString(SkyRangeText()))
        .toStdString();
}

QCommandLineOption JsonOption()
{
    return QCommandLineOption(QStringLiteral("json"), QCoreApplication::translate("CommandLine", "Print one JSON object."));
}

int Print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    return kExitOk;
}

int RunSky(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "The bodies and the zodiac constellations at DATE."));
    parser.addOption(JsonOption());
    int status = kExitOk;
    if (!ParseCommand(parser, "sky", arguments, status) || !CheckPositionals(parser, 0, "", status))
        return status;
    std::string error;
    CDateArgument on;
    if (!ResolveSkyDate(parser, on, error))
        return UsageError(error);
    return Print(SkyReport(on, parser.isSet(QStringLiteral("json"))));
}

int RunRenderIfDrawn(const QStringList& arguments, const SPictureCommands& pictures)
{
    if (!pictures.render) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine",
                                                            "cannot render: no picture drawing in this process")));
        return kExitFailed;
    }
    return pictures.render(arguments);
}

struct Command
{
    const char* name;
    int (*run)(const QStringList& arguments, const SPictureCommands& pictures);
};

const Command kCommands[] = {
    {"horoscope", [](const QStringList& arguments, const SPictureCommands&) { return RunHoroscope(arguments); }},
    {"sky", [](const QStringList& arguments, const SPictureCommands&) { return RunSky(arguments); }},
    {"render", RunRenderIfDrawn},
    {"forecast",
     [](const QStringList& arguments, const SPictureCommands& pictures) {
         return RunForecast(arguments, pictures.writeChart);
     }},
};

bool Is(const char* argument, const char* a, const char* b)
{
    return std::strcmp(argument, a) == 0 || std::strcmp(argument, b) == 0;
}

} // namespace

bool IsCommandLineRequest(int argc, char** argv)
{
    if (argc < 2)
        return false;
    const char* first = argv[1];
    return first[0] != '-' || Is(first, "--help", "-h") || Is(first, "--version", "-v");
}

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVESSA_VERSION));
}

bool DrawsPicture(int argc, char** argv)
{
    return (argc >= 2 && std::strcmp(argv[1], "render") == 0) || ForecastDrawsChart(argc, argv);
}

int RunCommandLine(int argc, char** argv, const SPictureCommands& pictures)
{
    InstallProgramTranslations();
    if (!IsCommandLineRequest(argc, argv))
        return UsageError(QCoreApplication::translate("CommandLine", "no command given").toStdString());
    const char* first = argv[1];
    if (Is(first, "--help", "-h") || std::strcmp(first, "help") == 0) {
        std::printf("%s\n\n%s", qPrintable(QCoreApplication::translate("CommandLine", "Usage: orvessa [COMMAND [ARGS]]")),
                    Overview().c_str());
        return kExitOk;
    }
    if (Is(first, "--version", "-v")) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return kExitOk;
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(command.name, first) == 0) {
            QStringList arguments = QCoreApplication::arguments();
            arguments.removeAt(1); // the parser sees "orvessa ARGS..."
            return command.run(arguments, pictures);
        }
    }
    return UsageError(QCoreApplication::translate("CommandLine", "unknown command \"%1\"")
                          .arg(QString::fromLocal8Bit(first))
                          .toStdString());
}
