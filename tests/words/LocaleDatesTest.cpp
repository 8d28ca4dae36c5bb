#include "LocaleDates.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A date inside a sentence ("born %1") is the locale's long form without its
// weekday, and without the comma that followed the weekday, whatever the
// script writes a comma with.
TEST(LocaleDates, LongDateLeavesOutTheWeekdayAndItsComma)
{
    const QDate saturday(2000, 1, 1);
    for (const char* name : {"de_DE", "fr_FR", "ru_RU", "pt_BR", "ja_JP", "zh_CN", "ar_EG"}) {
        const QLocale locale{QString::fromLatin1(name)};
        QLocale::setDefault(locale);
        const QString date = LongDate(saturday);
        SCOPED_TRACE(name);
        EXPECT_FALSE(date.contains(locale.dayName(6, QLocale::LongFormat))) << date.toStdString();
        ASSERT_FALSE(date.isEmpty());
        EXPECT_TRUE(date.front().isLetterOrNumber()) << date.toStdString();
        // The year is there, in the locale's digits.
        EXPECT_TRUE(date.contains(locale.toString(2000).remove(locale.groupSeparator()))) << date.toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace
