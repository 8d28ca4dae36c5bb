#include "PictureCommands.h"

#include "CommandLineSupport.h"
#include "ForecastChart.h"
#include "PngFile.h"
#include "ReadingWheel.h"
#include "RenderCommand.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Both pictures need Qt's fonts, which come with a GUI application only.
bool HasFonts(const QString& cannotDraw)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    std::fprintf(stderr, "orvessa: %s\n", qPrintable(cannotDraw));
    return false;
}

// Writes a picture whole or not at all; cannotWrite names the file (%1) and
// the reason (%2) when it fails.
int WritePicture(const QImage& picture, const QString& file, const QString& cannotWrite)
{
    if (picture.isNull())
        return ReportOutOfMemory(); // the only reason Qt has for no image
    QString reason;
    if (!WritePngFile(picture, file, reason)) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(cannotWrite.arg(QString::fromStdString(QuotedArgument(file.toStdString())), reason)));
        return kExitFailed;
    }
    return kExitOk;
}

int WriteForecastChart(const SForecast& forecast, const QString& file, const QSize& size)
{
    if (!HasFonts(
            QCoreApplication::translate("CommandLine", "cannot draw the chart: no fonts without a GUI application")))
        return kExitFailed;
    const QDate now = QDate::currentDate();
    const CForecastChart chart(forecast, CCalendarDate(now.day(), now.month(), now.year()));
    return WritePicture(chart.Render(size), file,
                        QCoreApplication::translate("CommandLine", "cannot write the chart to %1: %2"));
}

// As the Reading window draws it, at one logical pixel a pixel.
int WriteReadingWheel(const SReading& reading, const QString& file, const QSize& size)
{
    if (!HasFonts(
            QCoreApplication::translate("CommandLine", "cannot draw the wheel: no fonts without a GUI application")))
        return kExitFailed;
    return WritePicture(CReadingWheel(reading).Render(size), file,
                        QCoreApplication::translate("CommandLine", "cannot write the wheel to %1: %2"));
}

} // namespace

SPictureCommands PictureCommands()
{
    return {RunRender, WriteForecastChart, WriteReadingWheel};
}
