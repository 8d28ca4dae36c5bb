#include "DataExchange.h"
#include "FieldInteger.h"
#include "MessageRecorder.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(DataExchange, WhatCountsAsAWholeNumber)
{
    // clang-format off
    const struct
    {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},
        {" 12 ", true, 12},
        {"+5", true, 5},
        {"-3", true, -3},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"1.5", false, 0},
        {"1 2", false, 0},
        {"12x", false, 0},
        {"\xd9\xa1\xd9\xa2", false, 0}, // Arabic-Indic digits
        {"\xef\xbc\x91", false, 0}, // a full-width 1
        {"\t-7\n", true, -7},
        {"\xc2\xa0" "5\xc2\xa0", true, 5}, // no-break spaces around
        {"-2147483649", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {"-+5", false, 0},
        {"++5", false, 0},
        {"\xc2\xb2", false, 0}, // a superscript 2, a Latin-1 character
    };
    // clang-format on
    for (const auto& c : cases) {
        int value = -99;
        EXPECT_EQ(ParseFieldInteger(QString::fromUtf8(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}

// A day 1..31 in first, then a month 1..12 in second, as the window reads them.
void ReadDayAndMonth(CDataExchange& dx, QLineEdit& first, int& day, QLineEdit& second, int& month)
{
    dx.Text(&first, day);
    dx.MinMaxInt(day, 1, 31);
    dx.Text(&second, month);
    dx.MinMaxInt(month, 1, 12);
}

// Fields are read in order; the first failure stops the rest.
TEST(DataExchange, FirstFailureStopsTheExchange)
{
    CMessageRecorder recorder;
    const QStringList& messages = recorder.messages;
    QLineEdit first, second;
    first.setText(QStringLiteral("40"));
    second.setText(QStringLiteral("5"));
    int a = 1, b = 2;
    CDataExchange dx(true);
    ReadDayAndMonth(dx, first, a, second, b);
    EXPECT_TRUE(dx.Failed());
    EXPECT_EQ(a, 40); // stored before the range check failed
    EXPECT_EQ(b, 2); // never read
    EXPECT_EQ(messages, QStringList{CDataExchange::RangeMessage(1, 31)});

    CDataExchange show(false);
    show.Text(&first, b);
    EXPECT_EQ(first.text(), "2");
}

// A finished save is all or nothing: a failure anywhere puts back every
// member already read; a success counts every field read as unedited again.
TEST(DataExchange, FinishedSaveIsAllOrNothing)
{
    SetUserMessageSink([](const QString&) {});
    // clang-format off
    const struct
    {
        const char* name;
        const char* first;
        const char* second;
        bool passes;
        int a, b; // the members after Finish, from 1 and 2
    } cases[] = {
        {"both pass", "12", "5", true, 12, 5},
        {"second out of range", "12", "13", false, 1, 2},
        {"second not a number", "12", "x", false, 1, 2},
        {"first out of range", "40", "5", false, 1, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit first, second;
        first.setText(QString::fromUtf8(c.first));
        second.setText(QString::fromUtf8(c.second));
        first.setModified(true);
        second.setModified(true);
        int a = 1, b = 2;
        CDataExchange dx(true);
        ReadDayAndMonth(dx, first, a, second, b);
        dx.Finish();
        EXPECT_EQ(dx.Failed(), !c.passes);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(first.isModified(), !c.passes);
        EXPECT_EQ(second.isModified(), !c.passes);
    }
}

// Loading writes the members' text into fields nobody has typed into, and
// leaves alone a field with the same text already (its selection stays).
TEST(DataExchange, LoadingLeavesTypedFieldsAlone)
{
    QLineEdit typed, stale, same;
    typed.setText(QStringLiteral("19"));
    typed.setModified(true);
    stale.setText(QStringLiteral("007"));
    same.setText(QStringLiteral("3"));
    same.selectAll();
    int year = 1990, day = 7, month = 3;
    CDataExchange dx(false);
    dx.Text(&typed, year);
    dx.Text(&stale, day);
    dx.Text(&same, month);
    EXPECT_EQ(typed.text(), "19");
    EXPECT_EQ(stale.text(), "7");
    EXPECT_EQ(same.selectedText(), "3");
}

} // namespace
