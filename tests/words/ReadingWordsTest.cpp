#include "ReadingWords.h"
#include "Reading.h"
#include "SkyScene.h"

#include <gtest/gtest.h>

namespace {

constexpr int kAries = 2;

// The sums in words, with the terms of worked_ratings.py: born 5 April 1903
// (Aries) on 14 December 2002, and a Luck of 114 shown as 100 for
// 3 February 1975 (Aquarius) on 1 March 1901.
TEST(ReadingWords, SumsInWords)
{
    CSkyScene scene;
    scene.Populate();
    const SReading ariesReading = ReadBirthDate(scene, CCalendarDate(5, 4, 1903), {CCalendarDate(14, 12, 2002), 1});
    EXPECT_EQ(ariesReading.sign, kAries);
    EXPECT_EQ(ariesReading.constellation, "Aries");
    const SRatingTerms& aries = ariesReading.terms;
    EXPECT_EQ(SumText(aries, ERating::Luck), "50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31");
    EXPECT_EQ(SumText(aries, ERating::Love), "50 base + 0 today - 21 birth - 11 Mercury - 6 Venus = 12");
    EXPECT_EQ(SumText(aries, ERating::Money), "50 base + 3 today - 4 birth - 11 Mercury - 3 Mars = 35");

    const SRatingTerms clamped = ReadBirthDate(scene, CCalendarDate(3, 2, 1975), {CCalendarDate(1, 3, 1901), 1}).terms;
    EXPECT_EQ(SumText(clamped, ERating::Luck),
              "50 base + 35 today - 40 birth + 28 Mercury + 22 Sun + 19 Jupiter = 114, shown as 100");
    EXPECT_EQ(clamped.Sum(ERating::Luck), 114);
    EXPECT_EQ(clamped.Rating(ERating::Luck), 100);

    // The Sun reads as longitude 0, so it stands as far from Aries' centre
    // (longitude 30.59) as that: nearest the semi-sextile, factor +0.96.
    const QString sun = BodyText(aries, ERatedBody::Sun, kAries);
    EXPECT_TRUE(
        sun.startsWith("Sun stands 30.6 degrees from the centre of Aries; the semi-sextile (30 degrees) decides "
                       "its factor, +0.96"))
        << sun.toStdString();
    EXPECT_TRUE(sun.endsWith("; term +24.")) << sun.toStdString();
    const QString reading = ExplanationText(aries, kAries);
    for (const char* part : {"Luck: 50 base", "Love: 50 base", "Money: 50 base", "Mercury stands", "Venus stands",
                             "Mars stands", "Jupiter stands", "latitude"})
        EXPECT_TRUE(reading.contains(QLatin1String(part))) << part;
}

// A planet's sentence has ten parts; the tenth placeholder must not be read
// as the first followed by a zero.
TEST(ReadingWords, APlanetsSentenceIsWrittenWhole)
{
    CSkyScene scene;
    scene.Populate();
    const SRatingTerms aries = ReadBirthDate(scene, CCalendarDate(5, 4, 1903), {CCalendarDate(14, 12, 2002), 1}).terms;
    const QString mars = BodyText(aries, ERatedBody::Mars, kAries);
    EXPECT_TRUE(mars.startsWith("Mars stands ")) << mars.toStdString();
    EXPECT_TRUE(mars.contains(" from the centre of Aries; the opposition (180 degrees) decides its factor, "));
    EXPECT_TRUE(mars.contains("; latitude ")) << mars.toStdString();
    EXPECT_TRUE(mars.endsWith("; term -3.")) << mars.toStdString();
    EXPECT_FALSE(mars.contains(QLatin1Char('%'))) << mars.toStdString();
}

// Constellations named in a sentence by sign: each sign's own, and the
// scene's names in English.
TEST(ReadingWords, TheSignsConstellationIsNamed)
{
    CSkyScene scene;
    scene.Populate();
    const SRatingTerms terms;
    for (int sign = 0; sign < 12; ++sign) {
        const std::string name = scene.GetConstellations().GetAt(sign)->GetName();
        EXPECT_TRUE(BodyText(terms, ERatedBody::Sun, sign).contains(QString::fromStdString(" of " + name + ";")))
            << name;
    }
}

} // namespace
