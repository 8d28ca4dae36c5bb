#include "DataExchange.h"
#include "FieldInteger.h"
#include "UserMessage.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(DataExchange, WhatCountsAsAWholeNumber)
{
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
    for (const auto& c : cases) {
        int value = -99;
        EXPECT_EQ(ParseFieldInteger(QString::fromUtf8(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}

// Fields are read in order; the first failure stops the rest.
TEST(DataExchange, FirstFailureStopsTheExchange)
{
    QStringList messages;
    SetUserMessageSink([&](const QString& m) { messages << m; });
    QLineEdit first, second;
    first.setText(QStringLiteral("40"));
    second.setText(QStringLiteral("5"));
    int a = 1, b = 2;
    CDataExchange dx(true);
    dx.Text(&first, a);
    dx.MinMaxInt(a, 1, 31);
    dx.Text(&second, b);
    dx.MinMaxInt(b, 1, 12);
    EXPECT_TRUE(dx.Failed());
    EXPECT_EQ(a, 40); // stored before the range check failed
    EXPECT_EQ(b, 2); // never read
    EXPECT_EQ(messages, QStringList{CDataExchange::RangeMessage(1, 31)});

    CDataExchange show(false);
    show.Text(&first, b);
    EXPECT_EQ(first.text(), "2");
    SetUserMessageSink([](const QString&) {});
}

} // namespace
