#include "BitmapResource.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase
{
    int id;
    int width, height;
};

TEST(BitmapResource, CompiledInPicturesHaveTheirSizes)
{
    // clang-format off
    const SizeCase cases[] = {
        {149, 200, 200}, {150, 476, 83}, {151, 360, 79}, {152, 313, 76}, {153, 422, 73},
        {156, 360, 76}, {157, 193, 74}, {158, 365, 79}, {159, 314, 76}, {161, 539, 77},
        {162, 311, 75}, {163, 362, 73}, {164, 653, 79}, {142, 35, 35}, {143, 35, 35},
        {144, 35, 35}, {165, 75, 93}, {176, 299, 212},
    };
    // clang-format on
    for (const SizeCase& c : cases) {
        const CBitmapResource bitmap = FindBitmapResource(c.id);
        ASSERT_TRUE(bitmap.IsValid()) << c.id;
        EXPECT_EQ(bitmap.width, c.width) << c.id;
        EXPECT_EQ(bitmap.height, c.height) << c.id;
    }
    EXPECT_FALSE(FindBitmapResource(154).IsValid()); // there is no such picture
    EXPECT_FALSE(FindBitmapResource(173).IsValid()); // the icon is no 24-bit bitmap
}

// Rows are bottom first, padded to 4 bytes; the glow is grey with its
// brightest pixel (244) in the middle.
TEST(BitmapResource, GlowPixels)
{
    const CBitmapResource glow = FindBitmapResource(149);
    ASSERT_TRUE(glow.IsValid());
    EXPECT_EQ(glow.RowBytes(), 600);
    const unsigned char* centre = glow.bits + 100 * glow.RowBytes() + 100 * 3;
    EXPECT_EQ(centre[0], 244);
    EXPECT_EQ(centre[1], 244);
    EXPECT_EQ(centre[2], 244);
    EXPECT_NEAR(glow.bits[100 * glow.RowBytes()], 75, 4); // middle of the left edge
    EXPECT_LE(glow.bits[0], 4); // a corner
}

} // namespace
