// Every text the forecast chart and the reading wheel draw, caught as it is
// drawn: under Arabic a person reads each picture in one digit system, the
// locale's (Arabic-Indic), as its dates and sentences write their numbers.

#include "ForecastChart.h"
#include "ReadingWheel.h"

#include "SkyScene.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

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
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts << item.text();
        places << at;
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    QList<QPointF> places; // where each text item starts, as the painter's transform leaves it
};

class CTextDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& Texts() const { return m_engine.texts; }
    // Where the first text item holding `word` stands, or -1.
    double XOf(const QString& word) const
    {
        for (qsizetype i = 0; i < m_engine.texts.size(); ++i) {
            if (m_engine.texts[i].contains(word))
                return m_engine.places[i].x();
        }
        return -1;
    }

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
    void SetUp() override
    {
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        QLocale::setDefault(arabic);
        // The catalogue built into the program, as it loads it.
        ASSERT_TRUE(m_catalogue.load(arabic, QStringLiteral("orvessa"), QStringLiteral("_"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&m_catalogue);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QLocale::setDefault(QLocale::c());
    }

    QTranslator m_catalogue;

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

// The readout's values read from the right under Arabic, as its words do:
// Luck, then Love, then Money, leftwards.
TEST_F(DrawnDigits, ArabicReadoutRunsFromTheRight)
{
    SForecast forecast;
    forecast.birth = CCalendarDate(15, 6, 1980);
    forecast.sign = 4;
    CCalendarDate day(28, 2, 2003);
    for (int i = 0; i < 10; ++i, day.NextDay())
        forecast.days.push_back({day, {40, 30, 20}});
    const CForecastChart chart(forecast, CCalendarDate(3, 3, 2003));
    CTextDevice device;
    {
        QPainter painter(&device);
        chart.DrawReadout(painter, QRectF(0, 0, 800, 400), 3);
    }
    const double luck = device.XOf(QStringLiteral(u"الحظ"));
    const double love = device.XOf(QStringLiteral(u"الحب"));
    const double money = device.XOf(QStringLiteral(u"المال"));
    ASSERT_GE(money, 0) << device.Texts().join(u'|').toStdString();
    EXPECT_GT(luck, love);
    EXPECT_GT(love, money);
}

TEST_F(DrawnDigits, ReadingWheelTermsAndRingLabels)
{
    CSkyScene sky;
    sky.Populate();
    const SReading reading = ReadBirthDate(sky, CCalendarDate(5, 4, 1903), {CCalendarDate(14, 12, 2002), 1});
    const CReadingWheel wheel(reading);
    CTextDevice device;
    {
        QPainter painter(&device);
        wheel.Draw(painter, QRectF(0, 0, 600, 600));
    }
    ExpectOneDigitSystem(device.Texts());
}

// Each weekday under the chart is told apart from the others: Portuguese
// short names share their first two letters (seg, sex; ter; qua, qui).
TEST(DrawnWeekdays, PortugueseDaysDifferUnderTheChart)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    SForecast forecast;
    forecast.birth = CCalendarDate(15, 6, 1980);
    forecast.sign = 4;
    CCalendarDate day(3, 3, 2003);
    for (int i = 0; i < 7; ++i, day.NextDay())
        forecast.days.push_back({day, {40, 30, 20}});
    CTextDevice device;
    {
        QPainter painter(&device);
        CForecastChart(forecast, CCalendarDate(3, 3, 2003)).Draw(painter, QRectF(0, 0, 800, 400));
    }
    QLocale::setDefault(QLocale::c());
    for (const char* weekday : {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"})
        EXPECT_TRUE(device.Texts().contains(QString::fromUtf8(weekday)))
            << weekday << ": " << device.Texts().join(u'|').toStdString();
}

} // namespace
