#include "CommandLineSupport.h"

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
                              QStringLiteral("The sky of DATE (YYYY-MM-DD, 1900-01-01 to 2099-12-31); default today."),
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

bool ResolveSkyDate(const QCommandLineParser& parser, CDateArgument& date, std::string& error)
{
    if (parser.isSet(QStringLiteral("on"))) {
        return ParseDateArgument(parser.value(QStringLiteral("on")).toStdString(), DateKind::SkyDate, "--on", date,
                                 error);
    }
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    if (!ParseDateArgument(today, DateKind::SkyDate, "today's date", date, error)) {
        error += "; give a date with --on";
        return false;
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
