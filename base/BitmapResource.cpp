#include "BitmapResource.h"

#include "EmbeddedResources.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t Read32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Offsets in the BMP file header and its BITMAPINFOHEADER.
constexpr std::size_t kPixelOffset = 10;
constexpr std::size_t kWidth = 18;
constexpr std::size_t kHeight = 22;
constexpr std::size_t kPlanes = 26;
constexpr std::size_t kBitCount = 28;
constexpr std::size_t kCompression = 30;
constexpr std::size_t kHeaderEnd = 34;

} // namespace

// A bottom-up, uncompressed 24-bit BMP stores its pixels exactly as the
// upload wants them, so the pixels are used where they lie.
CBitmapResource FindBitmapResource(int id)
{
    const EmbeddedResource file = FindEmbeddedResource(id);
    if (!file.data || file.size < kHeaderEnd || std::memcmp(file.data, "BM", 2) != 0)
        return {};
    const auto width = static_cast<std::int32_t>(Read32(file.data + kWidth));
    const auto height = static_cast<std::int32_t>(Read32(file.data + kHeight));
    const std::uint32_t offset = Read32(file.data + kPixelOffset);
    if (Read16(file.data + kPlanes) != 1 || Read16(file.data + kBitCount) != 24 || Read32(file.data + kCompression) != 0
        || width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return {};
    CBitmapResource bitmap{width, height, file.data + offset};
    if (offset > file.size || file.size - offset < static_cast<std::size_t>(bitmap.RowBytes()) * height)
        return {};
    return bitmap;
}
