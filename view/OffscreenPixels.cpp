/*
 * Reads the current context's frame back and turns it over, because GL counts rows from the
 * bottom.
 */
#include "OffscreenContext.h"

#include <GL/gl.h>

#include <cstring>

std::vector<unsigned char> COffscreenContext::ReadPixels() const
{
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    std::vector<unsigned char> bottomUp(row * m_height);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<unsigned char> topDown(bottomUp.size());
    // With a height of 3, row 0 comes from row 2 and row 2 from row 0.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&topDown[y * row], &bottomUp[(m_height - 1 - y) * row], row);
    return topDown;
}
