#include "HumanText.h"
#include "CalendarQDate.h"

#include <gtest/gtest.h>

namespace {

TEST(HumanText, DisplayWidthCountsColumns)
{
    // clang-format off
    const struct
    {
        QString text;
        int width;
    } cases[] = {
        {QStringLiteral("Constellation"), 13},
        {QString::fromUtf8("Créneau"), 7},                 // é one code unit
        {QString::fromUtf8("Cre\u0301neau"), 7},           // e and a combining acute
        {QString::fromUtf8("Долгота"), 7},                 // two bytes a letter in UTF-8
        {QString::fromUtf8("Date\u00a0:"), 6},             // a no-break space is a column
        {QString::fromUtf8("\u65e5\u4ed8"), 4},            // two wide ideographs
        {QString::fromUtf8("a\u200bb"), 2},                // a zero-width space
        {QString::fromUtf8("\U0001D11E"), 1},              // a surrogate pair, one column
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text.toStdString();
    EXPECT_EQ(PaddedToWidth(QString::fromUtf8("Cre\u0301neau"), 9, true), QString::fromUtf8("Cre\u0301neau  "));
    EXPECT_EQ(PaddedToWidth(QString::fromUtf8("\u65e5"), 4, false), QString::fromUtf8("  \u65e5"));
    EXPECT_EQ(PaddedToWidth(QStringLiteral("longer"), 3, true), QStringLiteral("longer"));
}

TEST(HumanText, AFullStopDoubledByAValueIsSingle)
{
    EXPECT_EQ(WithSingleStops(QString::fromUtf8("Показано на 31 декабря 2099 г..")),
              QString::fromUtf8("Показано на 31 декабря 2099 г."));
    EXPECT_EQ(WithSingleStops(QStringLiteral("Wait... then go.")), QStringLiteral("Wait... then go."));
    EXPECT_EQ(WithSingleStops(QString::fromUtf8("г..\nНа 1 мая 2002 г..")), QString::fromUtf8("г.\nНа 1 мая 2002 г."));
    EXPECT_EQ(WithSingleStops(QStringLiteral("0..90 and a..b")), QStringLiteral("0..90 and a..b"));
}

// English keeps the ASCII double quotes every message had.
TEST(HumanText, EnglishQuotesStayAscii)
{
    EXPECT_EQ(Quoted(QStringLiteral("bogus")), QStringLiteral("\"bogus\""));
    EXPECT_EQ(Quoted(QStringLiteral("%1 %2")), QStringLiteral("\"%1 %2\""));
}

TEST(HumanText, SentenceFilledAsArgFillsItOrWithIsolates)
{
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const auto isolated = [&](const QString& value) { return fsi + value + pdi; };
    const QString date = QStringLiteral("2026-12-17"), name = QStringLiteral("Capricorn"), sum = QStringLiteral("-3");
    // Left to right: exactly what QString::arg gives, placeholders in any
    // order, numbers with gaps, more of them than values, two digits.
    // clang-format off
    const QString ltr[] = {
        QStringLiteral("The sky of %1, facing %2."),
        QStringLiteral("Facing %2 on %1 (%2)."),
        QStringLiteral("%3 then %5, not %9"),
        QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10, 100%"),
        QString::fromUtf8("%1 天空 %2"), // ideographs are written from left to right
    };
    // clang-format on
    for (const QString& sentence : ltr) {
        EXPECT_EQ(FilledSentence(sentence, {date, name}), sentence.arg(date, name)) << sentence.toStdString();
    }
    EXPECT_EQ(FilledSentence(ltr[3], {date, name, sum, date, name, sum, date, name, sum, date}),
              ltr[3].arg(date, name, sum, date, name, sum, date, name, sum).arg(date));
    // Right to left: the same values, each isolated, in the translator's order.
    // clang-format off
    const struct
    {
        QString sentence;
        QString filled;
    } rtl[] = {
        {QString::fromUtf8("سماء %1، باتجاه %2."),
         QString::fromUtf8("سماء ") + isolated(date) + QString::fromUtf8("، باتجاه ") + isolated(name) + u'.'},
        {QString::fromUtf8("%2: المجموع %1"), isolated(name) + QString::fromUtf8(": المجموع ") + isolated(date)},
        {QString::fromUtf8("الحد %3"), QString::fromUtf8("الحد ") + isolated(date)},
    };
    // clang-format on
    for (const auto& c : rtl)
        EXPECT_EQ(FilledSentence(c.sentence, {date, name}), c.filled) << c.sentence.toStdString();
    // "%L1" asks for a whole number in the locale's digits, as arg(int) gives it.
    const QString localized = QStringLiteral("%L1 of %2, not %L3");
    for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(FilledSentence(localized, {QStringLiteral("2000"), name, sum}), localized.arg(2000).arg(name).arg(-3))
            << locale.name().toStdString();
        EXPECT_EQ(FilledSentence(QString::fromUtf8("الحظ %L1"), {QStringLiteral("50")}),
                  QString::fromUtf8("الحظ ") + isolated(QStringLiteral("%L1").arg(50)));
    }
    QLocale::setDefault(QLocale::c());
}

// A value put beside a placeholder's blank joins the word after or before
// it when both are of a script written without blanks, and only then; the
// user's own text inside a value is not touched.
TEST(HumanText, ValuesJoinAsTheirScriptWrites)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* sentence;
        QStringList values;
        const char* joined;
    } cases[] = {
        {"Japanese name before a particle", "%1 の月は%2", {"生年月日", "1"}, "%1の月は%2"},
        {"Latin option before a particle", "%1 の後", {"--on"}, "%1 の後"},
        {"Japanese name after a word", "値 %1", {"生年月日"}, "値%1"},
        {"Chinese name before a digit", "%1 12", {"出生日期"}, "%1 12"},
        {"German", "%1 fehlt", {"GEBURT"}, "%1 fehlt"},
        {"blank inside the value", "%1 の月", {"生 年"}, "%1の月"},
        {"second placeholder", "%2 と %1 の", {"日付", "生年月日"}, "%2と%1の"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinedAsTheScriptWrites(QString::fromUtf8(c.sentence), c.values), QString::fromUtf8(c.joined));
    }
}

TEST(CalendarQDate, DatesBothWaysAndIsoText)
{
    const CCalendarDate days[] = {CCalendarDate(1, 1, 1900), CCalendarDate(29, 2, 2000), CCalendarDate(31, 12, 2099)};
    for (const CCalendarDate& day : days) {
        EXPECT_EQ(CalendarDateOf(DateOf(day)).GetDayNumber(), day.GetDayNumber());
        EXPECT_EQ(IsoDateText(day), DateOf(day).toString(Qt::ISODate));
    }
    EXPECT_EQ(DateOf(CCalendarDate(15, 6, 1980)), QDate(1980, 6, 15));
}

} // namespace
