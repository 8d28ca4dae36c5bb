#pragma once

#include <string>
#include <vector>

// A GL context with a pixel buffer of its own and no window or display, from
// Mesa's EGL (surfaceless platform): for drawing the sky on a server, in
// tests and from the command line. It shares with no other context, as the
// sky's texture names need (kGlowTexture). On Windows it is Qt's, on the
// windows platform: a QGuiApplication must exist first.
class COffscreenContext
{
public:
#ifdef _WIN32
    static constexpr bool kNeedsGuiApplication = true;
#else
    static constexpr bool kNeedsGuiApplication = false;
#endif

    COffscreenContext() = default;
    ~COffscreenContext();
    COffscreenContext(const COffscreenContext&) = delete;
    COffscreenContext& operator=(const COffscreenContext&) = delete;

    // Creates the context and makes it current; on failure says why.
    bool Create(int width, int height, std::string& error);

    // The drawn frame as RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels() const;

private:
#ifdef _WIN32
    struct SQtContext;
    SQtContext* m_qt = nullptr;
#endif
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
};
