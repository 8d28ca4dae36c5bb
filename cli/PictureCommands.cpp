#include "PictureCommands.h"

#include "CommandLineSupport.h"
#include "ForecastChart.h"
#include "ReadingWheel.h"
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
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot write the chart to %1: %2")
                                    .arg(QString::fromStdString(QuotedArgument(file.toStdString())),
                                         writer.errorString())));
        return kExitFailed;
    }
    return kExitOk;
}

// As the Reading window draws it, at one logical pixel a pixel.
int WriteReadingWheel(const SReading& reading, const QString& file, const QSize& size)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine",
                                                            "cannot draw the wheel: no fonts without a GUI application")));
        return kExitFailed;
    }
    QImageWriter writer(file, "png");
    if (!writer.write(CReadingWheel(reading).Render(size))) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot write the wheel to %1: %2")
                                    .arg(QString::fromStdString(QuotedArgument(file.toStdString())),
                                         writer.errorString())));
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

SPictureCommands PictureCommands()
{
    return {RunRender, WriteForecastChart, WriteReadingWheel};
}
