// The titles of the pictures in each language (English, and every catalogue
// as the program loads it), for long names and long months, at the smallest
// sizes the window gives them, at the pictures' own and in wide frames: their
// lines put together are the whole title, none cut with "…", so the date is
// always there.

#include "CalendarQDate.h"
#include "ForecastChart.h"
#include "LocaleDates.h"
#include "ReadingWheel.h"
#include "SkyScene.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

namespace {

class TitleInEveryLanguage : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const QLocale locale(QString::fromLatin1(GetParam()));
        QLocale::setDefault(locale);
        QGuiApplication::setLayoutDirection(locale.textDirection());
        if (locale.language() != QLocale::English) {
            ASSERT_TRUE(
                m_translator.load(locale, QStringLiteral("orvessa"), QStringLiteral("_"), QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }

    static void ExpectWhole(const QStringList& lines, const QString& title, QSize size)
    {
        SCOPED_TRACE((title + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height())).toStdString());
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(WithoutBlanks(lines.join(QString())).toStdString(), WithoutBlanks(title).toStdString())
            << lines.join(u'|').toStdString();
        EXPECT_FALSE(lines.join(QString()).contains(QChar(0x2026)));
    }

    static QString WithoutBlanks(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }

    QTranslator m_translator;
};

// Long signs and months: Libra, Sagittarius and Aquarius; September.
const CCalendarDate kBirths[] = {CCalendarDate(28, 9, 1988), CCalendarDate(30, 11, 1980), CCalendarDate(15, 2, 1980)};
const CCalendarDate kDay(28, 9, 2047);

TEST_P(TitleInEveryLanguage, WheelKeepsEveryWordAndTheDate)
{
    CSkyScene sky;
    sky.Populate();
    for (const CCalendarDate& birth : kBirths) {
        const CReadingWheel wheel(ReadBirthDate(sky, birth, {kDay, 1}));
        for (const QSize size : {QSize(320, 320), QSize(360, 400), QSize(420, 420), QSize(480, 480), QSize(900, 560)})
            ExpectWhole(wheel.TitleLines(QRectF(QPointF(0, 0), QSizeF(size))), wheel.Title(), size);
        EXPECT_TRUE(wheel.Title().contains(LongDate(DateOf(kDay)))) << wheel.Title().toStdString();
    }
}

// The smallest chart the Forecast window shows is 400 x 200.
TEST_P(TitleInEveryLanguage, ForecastChartKeepsEveryWordAndTheDate)
{
    for (const CCalendarDate& birth : kBirths) {
        const CForecastChart chart(MakeForecast(birth, kDay, 30), kDay);
        for (const QSize size : {QSize(200, 100), QSize(400, 200), QSize(600, 300), QSize(800, 400)})
            ExpectWhole(chart.TitleLines(QRectF(QPointF(0, 0), QSizeF(size))), chart.Title(), size);
        EXPECT_TRUE(chart.Title().contains(LongDate(DateOf(birth)))) << chart.Title().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleInEveryLanguage,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN", "ar"));

} // namespace
