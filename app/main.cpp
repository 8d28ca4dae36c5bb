#include "CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVESSA_VERSION));
    if (IsCommandLineRequest(argc, argv)) {
        QCoreApplication app(argc, argv);
        return RunCommandLine(argc, argv);
    }
    std::fputs("orvessa: the window is not built yet; try 'orvessa --help' for the commands.\n", stderr);
    return 1;
}
