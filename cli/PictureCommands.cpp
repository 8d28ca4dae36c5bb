#include "PictureCommands.h"

#include "CommandLineSupport.h"
#include "ForecastChart.h"
#include "ForecastCommand.h"
#include "RenderCommand.h"

#include <QDate>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

int WriteForecastChart(const SForecast& forecast, const QString& file, const QSize& size)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine",
                                                            "cannot draw the chart: no fonts without a GUI application")));
        return kExitFailed;
    }
    const QDate now = QDate::currentDate();
    const CForecastChart chart(forecast, CCalendarDate(now.day(), now.month(), now.year()));
    QImageWriter writer(file, "png");
    if (!writer.write(chart.Render(size))) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot write the chart to \"%1\": %2")
                                    .arg(file, writer.errorString())));
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

SPictureCommands PictureCommands()
{
    return {RunRender, WriteForecastChart};
}

int RunCommandLineWithPictures(int argc, char** argv)
{
    if (ForecastDrawsChart(argc, argv)) {
        PrepareHeadlessFonts();
        QGuiApplication app(argc, argv);
        return RunCommandLine(argc, argv, PictureCommands());
    }
    QCoreApplication app(argc, argv);
    return RunCommandLine(argc, argv, PictureCommands());
}
