#pragma once

#include <cstddef>

// The program's own files (pictures and icon), compiled in and found by their
// numeric resource id. A missing id gives {nullptr, 0}.
struct EmbeddedResource
{
    const unsigned char* data;
    std::size_t size;
};

EmbeddedResource FindEmbeddedResource(int id);
