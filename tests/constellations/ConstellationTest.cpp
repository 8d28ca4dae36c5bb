#include "ConstellationCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CentreCase
{
    const char* name;
    int stars;
    double radius, longitude, latitude, ring;
};

// Source: the centres and ring radii published with the star catalogue
// (radius to 4 decimals, angles and rings in degrees to 2). Aries, checked by
// hand from the ecliptic places of its three stars (CatalogueStarTest shows
// Hamal's): Hamal (4.3960, 2.0064, 1.2844), Mesarthim (4.1049, 2.7616,
// 0.7235), Sharatan (4.1554, 2.7134, 0.6084); their mean (4.2188, 2.4938,
// 0.8721) has length 4.9777, longitude 30.59 and latitude 10.09; Hamal lies
// farthest from it, 0.6626, and atan2(0.6626 / 5, 1) = 7.55 degrees.
// clang-format off
const CentreCase kCatalogue[] = {
    {"Aquarius", 7, 4.8945, -28.40, 6.45, 18.81},
    {"Pisces", 3, 4.7190, 13.90, -0.12, 24.41},
    {"Aries", 3, 4.9777, 30.59, 10.09, 7.55},
    {"Taurus", 16, 4.9607, 63.15, 2.02, 18.74},
    {"Gemini", 10, 4.9463, 101.22, -0.33, 13.38},
    {"Cancer", 5, 4.9708, 127.08, -2.83, 7.86},
    {"Leo", 12, 4.8924, 148.25, 8.77, 21.72},
    {"Virgo", 10, 4.8279, -160.73, 6.65, 21.33},
    {"Libra", 5, 4.9621, -130.92, 2.93, 10.38},
    {"Scorpio", 8, 4.8921, -107.48, -6.90, 17.12},
    {"Sagittarius", 15, 4.9116, -75.03, -8.26, 13.84},
    {"Capricorn", 6, 4.9277, -49.79, 3.30, 14.16},
};
// clang-format on

TEST(ConstellationCatalogue, CentresAndRings)
{
    CLinkedList<CConstellation> list;
    BuildConstellationCatalogue(list);
    ASSERT_EQ(list.GetCount(), 12);
    int total = 0;
    int sign = 0;
    for (const CConstellation* c : list) {
        const CentreCase& expected = kCatalogue[sign++];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(c->GetName(), expected.name);
        EXPECT_EQ(c->GetStars().GetCount(), expected.stars);
        EXPECT_NEAR(c->GetAt(0), expected.radius, 0.00006);
        EXPECT_NEAR(c->GetAt(1), expected.longitude, 0.006);
        EXPECT_NEAR(c->GetAt(2), expected.latitude, 0.006);
        EXPECT_NEAR(c->GetRingRadius(), expected.ring, 0.006);
        total += c->GetStars().GetCount();
    }
    EXPECT_EQ(total, 100);
    list.DeleteAll();
}

TEST(ConstellationCatalogue, LabelOffsetsAndDuplicateStars)
{
    CLinkedList<CConstellation> list;
    BuildConstellationCatalogue(list);
    // Scene units, as the catalogue lists them: Aries 0.5, Sagittarius 0.5,
    // Capricorn 1.0, the rest 0.
    const double offsets[] = {0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0.5, 1.0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list.GetAt(i)->GetLabelOffset(), offsets[i]) << i;
    // Taurus lists ALCYONE twice: two stars on one spot.
    const CConstellation* taurus = list.GetAt(3);
    EXPECT_EQ(taurus->GetStars().GetAt(5)->GetName(), "ALCYONE");
    EXPECT_EQ(taurus->GetStars().GetAt(6)->GetName(), "ALCYONE");
    EXPECT_EQ(taurus->GetStars().GetAt(5)->DistanceTo(*taurus->GetStars().GetAt(6)), 0.0);
    list.DeleteAll();
}

TEST(Constellation, SingleStarAndEmpty)
{
    CConstellation single("One", 0.0, 0);
    single.AddStar("Hamal", HmsToDegrees(1, 7, 10.4), DmsToDegrees(23, 27, 45));
    single.ComputeCentre();
    const CCatalogueStar* star = single.GetStars().GetAt(0);
    EXPECT_NEAR(single.GetAt(0), 5.0, 1e-12);
    EXPECT_NEAR(single.GetAt(1), star->GetAt(1), 1e-9);
    EXPECT_NEAR(single.GetAt(2), star->GetAt(2), 1e-9);
    EXPECT_EQ(single.GetRingRadius(), 0.0);

    CConstellation empty("None", 0.0, 0);
    empty.ComputeCentre(); // keeps its place rather than dividing by zero
    EXPECT_EQ(empty.GetAt(0), 5.0);
    EXPECT_EQ(empty.GetAt(1), 0.0);
    EXPECT_EQ(empty.GetRingRadius(), 0.0);
}

} // namespace

namespace {

// The label's width comes from its picture: one pixel spans 1/35 degree.
TEST(ConstellationCatalogue, PictureWidthsSetTheLabels)
{
    CLinkedList<CConstellation> list;
    BuildConstellationCatalogue(list);
    // Pixels: the sign pictures' own widths, as `file res/150.bmp` and the
    // others report them.
    const double widths[] = {476, 360, 313, 362, 360, 365, 193, 311, 314, 422, 653, 539};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list.GetAt(i)->GetPictureWidth(), widths[i]) << list.GetAt(i)->GetName();
    EXPECT_NEAR(2 * list.GetAt(10)->GetPictureWidth() / 35, 37.31, 0.005); // Sagittarius
    EXPECT_NEAR(2 * list.GetAt(6)->GetPictureWidth() / 35, 11.03, 0.005); // Leo
    list.DeleteAll();
}

} // namespace
