#include "ConstellationCatalogue.h"

#include "TranslatorMarks.h"

#include <span>

namespace {

// Declination in degrees, minutes, seconds of arc (888 degrees: minus zero);
// right ascension in hours, minutes, seconds. Names as the catalogue spells
// them, listed twice where a star counts twice in its constellation.
//
// The positions are for the equinox and epoch J2000.0: Aldebaran, Regulus,
// Spica and Antares match the Yale Bright Star Catalogue (5th revised
// edition) to the tenth of a second. Three rows differ from it, and stay as
// they are because the sky and every rating were drawn from them: Pleione
// carries Atlas's position (its own is 3h 49m 11.2s, +24 08' 12"), so the two
// glows fall on one spot; Hamal's right ascension reads 1h where the
// catalogue has 2h 07m 10.4s; Sadalmelik's declination lacks its minus sign
// (-0 19' 11").
struct StarEntry
{
    const char* name;
    int decDegrees;
    int decMinutes;
    int decSeconds;
    int raHours;
    int raMinutes;
    double raSeconds;
};

struct ConstellationEntry
{
    const char* name;
    int bitmapId;
    double labelOffset;
    std::span<const StarEntry> stars;
};

// clang-format off
constexpr StarEntry kAquarius[] = {
    {"Sadelmelik", 0, 19, 11, 22, 5, 47.0},
    {"Sadalsuud", 5, 34, 16, 21, 31, 33.0},
    {"Sadalachbia", -1, 23, 14, 22, 21, 39.0},
    {"Skat", -15, 49, 15, 22, 54, 39.0},
    {"Albali", -9, 29, 45, 20, 47, 41.0},
    {"Ancha", -7, 47, 0, 22, 16, 50.0},
    {"Situla", -4, 13, 41, 22, 37, 45.0},
};
// clang-format on

// clang-format off
constexpr StarEntry kPisces[] = {
    {"Alrisha", 2, 45, 49, 2, 2, 2.8},
    {"Samakah", 3, 49, 12, 23, 3, 52.6},
    {"Torcularis", 9, 9, 28, 1, 25, 23.6},
};
// clang-format on

// clang-format off
constexpr StarEntry kAries[] = {
    {"Hamal", 23, 27, 45, 1, 7, 10.4},
    {"Mesarthim", 20, 48, 49, 1, 54, 38.4},
    {"Sharatan", 19, 17, 37, 1, 53, 31.8},
};
// clang-format on

// clang-format off
constexpr StarEntry kTaurus[] = {
    {"ALDEBARAN", 16, 30, 33, 4, 35, 55.2},
    {"ALNATH", 28, 36, 27, 5, 26, 17.5},
    {"Hyadum I", 15, 37, 39, 4, 19, 47.6},
    {"Hyadum II", 17, 32, 33, 4, 22, 56.1},
    {"Ain", 19, 10, 49, 4, 28, 37.0},
    {"ALCYONE", 24, 6, 18, 3, 47, 29.1},
    {"ALCYONE", 24, 6, 18, 3, 47, 29.1},
    {"Celaeno", 24, 17, 22, 3, 44, 48.2},
    {"Electra", 24, 6, 48, 3, 44, 52.5},
    {"Taygeta", 24, 28, 2, 3, 45, 12.5},
    {"Maia", 24, 22, 4, 3, 45, 49.6},
    {"Asterope", 24, 33, 17, 3, 45, 54.4},
    {"Sterope II", 24, 31, 41, 3, 46, 2.9},
    {"Merope", 23, 56, 54, 3, 46, 19.6},
    {"Atlas", 24, 3, 12, 3, 49, 9.7},
    {"Pleione", 24, 3, 12, 3, 49, 9.7},
};
// clang-format on

// clang-format off
constexpr StarEntry kGemini[] = {
    {"CASTOR", 31, 53, 18, 7, 34, 36.0},
    {"ALHENA", 16, 23, 57, 6, 37, 42.7},
    {"Wasat", 21, 58, 56, 7, 20, 7.4},
    {"Mebsuta", 25, 7, 52, 6, 43, 55.9},
    {"Mekbuda", 20, 34, 13, 7, 4, 6.5},
    {"Iota", 27, 47, 53, 7, 25, 43.6},
    {"Praepes", 22, 30, 24, 6, 14, 52.6},
    {"Tejat Posterior", 22, 30, 49, 6, 22, 57.6},
    {"Alzirr", 12, 53, 44, 6, 45, 17.4},
    {"Geminorum", 23, 15, 48, 6, 4, 7.2},
};
// clang-format on

// clang-format off
constexpr StarEntry kCancer[] = {
    {"Acubens", 11, 51, 28, 8, 58, 29.2},
    {"Altarf", 9, 11, 8, 8, 16, 30.9},
    {"Asellus Borealis", 21, 28, 7, 8, 43, 17.1},
    {"Asellus Australis", 18, 9, 15, 8, 44, 41.1},
    {"Tegmen", 17, 38, 52, 8, 12, 12.7},
};
// clang-format on

// clang-format off
constexpr StarEntry kLeo[] = {
    {"REGULUS", 11, 58, 2, 10, 8, 22.3},
    {"DENEBOLA", 14, 34, 19, 11, 49, 3.6},
    {"ALGIEBA", 19, 50, 30, 10, 19, 58.3},
    {"Zosma", 20, 31, 25, 11, 14, 6.5},
    {"Ras Elased Australis", 23, 46, 27, 9, 45, 51.1},
    {"Adhafera", 23, 25, 2, 10, 16, 41.4},
    {"Chort", 15, 25, 46, 11, 14, 14.4},
    {"Al Minliar al Asad", 26, 10, 56, 9, 24, 39.3},
    {"Alterf", 22, 58, 5, 9, 31, 43.2},
    {"Alterf", 22, 58, 5, 9, 31, 43.2},
    {"Ras Elased Borealis", 26, 0, 25, 9, 52, 45.8},
    {"Subra", 9, 53, 32, 9, 41, 9.0},
};
// clang-format on

// clang-format off
constexpr StarEntry kVirgo[] = {
    {"SPICA", -11, 9, 41, 13, 25, 11.6},
    {"Zavijah", 1, 45, 53, 11, 50, 41.7},
    {"Porrima", -1, 26, 58, 12, 41, 39.6},
    {"Auva", 3, 23, 51, 12, 55, 36.2},
    {"VINDEMIATRIX", 10, 57, 33, 13, 2, 10.6},
    {"Heze", 888, 35, 45, 13, 34, 41.6},
    {"Zaniah", 888, 40, 1, 12, 19, 54.4},
    {"Syrma", -6, 0, 2, 14, 16, 0.9},
    {"Rijl al Awwa", -5, 39, 30, 14, 43, 3.6},
    {"Rijl al Awwa", -5, 39, 30, 14, 43, 3.6},
};
// clang-format on

// clang-format off
constexpr StarEntry kLibra[] = {
    {"Zuben Elgenubi", -16, 2, 30, 14, 50, 52.7},
    {"Zuben Elschemali", -9, 22, 59, 15, 17, 0.4},
    {"Zuben Elakrab", -14, 47, 22, 15, 35, 31.6},
    {"Zuben Elakribi", -8, 31, 8, 15, 0, 58.4},
    {"Brachium", -25, 16, 55, 15, 4, 4.2},
};
// clang-format on

// clang-format off
constexpr StarEntry kScorpio[] = {
    {"Antares", -26, 25, 55, 16, 29, 24.4},
    {"Graffias", -19, 48, 20, 16, 5, 26.2},
    {"Dschubba", -22, 37, 18, 16, 0, 20.0},
    {"Sargas", -42, 59, 52, 17, 37, 19.2},
    {"Shaula", -37, 6, 14, 17, 33, 36.5},
    {"Jabbah", -19, 27, 38, 16, 11, 59.7},
    {"Alniyat", -25, 35, 34, 16, 21, 11.3},
    {"Lesath", -37, 17, 45, 17, 30, 45.8},
};
// clang-format on

// clang-format off
constexpr StarEntry kSagittarius[] = {
    {"Rukbat", -40, 36, 58, 19, 23, 53.2},
    {"Arkab Prior", -44, 27, 32, 19, 22, 38.3},
    {"Arkab Posterior", -44, 47, 59, 19, 23, 13.2},
    {"Nash", -30, 25, 27, 18, 5, 48.5},
    {"Kaus Meridionalis", -29, 49, 41, 18, 20, 59.7},
    {"KAUS AUSTRALIS", -34, 23, 5, 18, 24, 10.3},
    {"Ascella", -29, 52, 49, 19, 2, 36.7},
    {"Kaus Borealis", -25, 25, 18, 18, 27, 58.2},
    {"Ain al Rami", -22, 44, 42, 18, 54, 10.2},
    {"Albaldah", -21, 1, 25, 19, 9, 45.8},
    {"NUNKI", -26, 17, 48, 18, 55, 15.9},
    {"Omega Sagittarii", -26, 17, 58, 19, 55, 50.4},
    {"59 Sagittarii", -27, 10, 12, 19, 56, 56.8},
    {"60 Sagittarii", -26, 11, 44, 19, 58, 57.2},
    {"62 Sagittarii", -27, 42, 35, 20, 2, 39.5},
};
// clang-format on

// clang-format off
constexpr StarEntry kCapricorn[] = {
    {"Prima Giedi", -12, 30, 30, 20, 17, 38.9},
    {"Secunda Giedi", -12, 32, 41, 20, 18, 3.3},
    {"Dabih", -14, 46, 53, 20, 21, 0.7},
    {"Nashira", -16, 39, 44, 21, 40, 5.5},
    {"Deneb Algedi", -16, 7, 38, 21, 47, 2.4},
    {"Alshat", -12, 45, 33, 20, 20, 39.8},
};
// clang-format on

// Sign-index order. The bitmap ids do not follow it.
// clang-format off
constexpr ConstellationEntry kCatalogue[] = {
    {QT_TRANSLATE_NOOP("Constellations", "Aquarius"), 150, 0.0, kAquarius},
    {QT_TRANSLATE_NOOP("Constellations", "Pisces"), 151, 0.0, kPisces},
    {QT_TRANSLATE_NOOP("Constellations", "Aries"), 152, 0.5, kAries},
    {QT_TRANSLATE_NOOP("Constellations", "Taurus"), 163, 0.0, kTaurus},
    {QT_TRANSLATE_NOOP("Constellations", "Gemini"), 156, 0.0, kGemini},
    {QT_TRANSLATE_NOOP("Constellations", "Cancer"), 158, 0.0, kCancer},
    {QT_TRANSLATE_NOOP("Constellations", "Leo"), 157, 0.0, kLeo},
    {QT_TRANSLATE_NOOP("Constellations", "Virgo"), 162, 0.0, kVirgo},
    {QT_TRANSLATE_NOOP("Constellations", "Libra"), 159, 0.0, kLibra},
    {QT_TRANSLATE_NOOP("Constellations", "Scorpio"), 153, 0.0, kScorpio},
    {QT_TRANSLATE_NOOP("Constellations", "Sagittarius"), 164, 0.5, kSagittarius},
    {QT_TRANSLATE_NOOP("Constellations", "Capricorn"), 161, 1.0, kCapricorn},
};
// clang-format on

} // namespace

const char* ConstellationName(int sign)
{
    return kCatalogue[sign].name;
}

void BuildConstellationCatalogue(CLinkedList<CConstellation>& constellations)
{
    for (const ConstellationEntry& entry : kCatalogue) {
        auto* constellation = new CConstellation(entry.name, entry.labelOffset, entry.bitmapId);
        constellations.AddTail(constellation);
        for (const StarEntry& star : entry.stars) {
            constellation->AddStar(star.name, HmsToDegrees(star.raHours, star.raMinutes, star.raSeconds),
                                   DmsToDegrees(star.decDegrees, star.decMinutes, star.decSeconds));
        }
        constellation->ComputeCentre();
    }
}
