// Every text the forecast chart and the reading wheel draw, caught as it is
// drawn: under Arabic a person reads each picture in one digit system, the
// locale's (Arabic-Indic), as its dates and sentences write their numbers.

#include "ForecastChart.h"
#include "ReadingWheel.h"

#include "SkyScene.h"

#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A paint engine that keeps the text of each drawn text item and draws
// nothing.
class CTextEngine : public QPaintEngine
{
public:
    CTextEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

class CTextDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 800;
        case PdmHeight: return 600;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    mutable CTextEngine m_engine;
};

class DrawnDigits : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static void ExpectOneDigitSystem(const QStringList& texts)
    {
        static const QRegularExpression latin(QStringLiteral("[0-9]"));
        static const QRegularExpression arabic(QStringLiteral("[\u0660-\u0669]"));
        ASSERT_FALSE(texts.isEmpty());
        bool anyArabic = false;
        for (const QString& text : texts) {
            EXPECT_FALSE(latin.match(text).hasMatch()) << text.toStdString();
            anyArabic = anyArabic || arabic.match(text).hasMatch();
        }
        EXPECT_TRUE(anyArabic) << texts.join(u'|').toStdString();
    }
};

TEST_F(DrawnDigits, ForecastChartAxesDaysAndReadout)
{
    SForecast forecast;
    forecast.birth = CCalendarDate(15, 6, 1980);
    forecast.sign = 4;
    CCalendarDate day(28, 2, 2003);
    for (int i = 0; i < 10; ++i, day.NextDay())
        forecast.days.push_back({day, {40 + i, 30, 20 + 2 * i}});
    const CForecastChart chart(forecast, CCalendarDate(3, 3, 2003));
    CTextDevice device;
    {
        QPainter painter(&device);
        chart.Draw(painter, QRectF(0, 0, 800, 400));
        chart.DrawReadout(painter, QRectF(0, 0, 800, 400), 3);
    }
    ExpectOneDigitSystem(device.Texts());
}

TEST_F(DrawnDigits, ReadingWheelTermsAndRingLabels)
{
    CSkyScene sky;
    sky.Populate();
    const SReading reading =
        ReadBirthDate(sky, CCalendarDate(5, 4, 1903), {CCalendarDate(14, 12, 2002), 1});
    const CReadingWheel wheel(reading);
    CTextDevice device;
    {
        QPainter painter(&device);
        wheel.Draw(painter, QRectF(0, 0, 600, 600));
    }
    ExpectOneDigitSystem(device.Texts());
}

} // namespace
