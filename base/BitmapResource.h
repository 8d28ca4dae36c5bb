#pragma once

// A 24-bit picture as the texture upload expects it: rows bottom row first,
// each pixel blue, green, red, each row padded with zeros to a multiple of
// 4 bytes. The pixels belong to the program's embedded resources.
struct CBitmapResource
{
    int width = 0;
    int height = 0;
    const unsigned char* bits = nullptr;

    bool IsValid() const { return bits != nullptr; }
    int RowBytes() const { return (width * 3 + 3) / 4 * 4; }
};

// Finds a compiled-in 24-bit uncompressed bitmap (.bmp) by its resource id;
// an invalid result when there is none or it is of another kind.
CBitmapResource FindBitmapResource(int id);
