// The floor under the command line's figure: a Qt Core program that starts,
// parses its arguments as `orvessa horoscope BIRTH --on DATE` does, and
// leaves, with nothing computed or printed. Run by bench/measure.

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("on"), QStringLiteral("The day."), QStringLiteral("DATE")));
    parser.addPositionalArgument(QStringLiteral("BIRTH"), QStringLiteral("The birth date."));
    parser.process(app);
    return parser.positionalArguments().isEmpty() || parser.value(QStringLiteral("on")).isEmpty() ? 2 : 0;
}
