#include "PictureCommands.h"

#include "CommandLineSupport.h"
#include "ForecastChart.h"
#include "PngFile.h"
#include "RenderCommand.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>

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
    const QImage picture = chart.Render(size);
    if (picture.isNull())
        return ReportOutOfMemory(); // the only reason Qt has for no image
    QString reason;
    if (!WritePngFile(picture, file, reason)) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot write the chart to %1: %2")
                                    .arg(QString::fromStdString(QuotedArgument(file.toStdString())),
                                         reason)));
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

SPictureCommands PictureCommands()
{
    return {RunRender, WriteForecastChart};
}
