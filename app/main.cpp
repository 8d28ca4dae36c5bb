#include "CommandLine.h"
#include "HoroscopeApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVESSA_VERSION));
    if (IsCommandLineRequest(argc, argv)) {
        QCoreApplication app(argc, argv);
        return RunCommandLine(argc, argv);
    }
    QApplication app(argc, argv);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
