// The glow drawn around bright stars in the sky view: a soft radial halo
// with a faint cross of rays, grey so the renderer can tint it per star.

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pictures {
namespace {

constexpr int kGlowSize = 200;
constexpr double kGlowPeak = 244.0;
// Even size: the true centre lies between the four middle pixels, which keeps
// the picture exactly symmetric under both mirror flips.
constexpr double kCentre = (kGlowSize - 1) / 2.0;

// Halo: (1 + r/k)^-p falls quickly near the core but keeps a long tail; it is
// shifted so it reaches black a little beyond the corners, leaving no seam
// where the textured quad ends. Constants were fitted to the reference samples.
constexpr double kHaloScale = 11.0;
constexpr double kHaloPower = 0.26;
constexpr double kHaloDarkRadius = 148.0;

// Rays: strength grows from nothing at the core (which is saturated anyway)
// to a steady level, so the cross stays visible out to the picture edges.
constexpr double kRayStrength = 0.275;
constexpr double kRayOnset = 13.5;
constexpr double kRayHalfWidth = 2.0;

constexpr int kSampleCount = 11;
constexpr int kSampleStep = 10;
constexpr int kSampleTolerance = 4;
// Reference profile from the centre row (left edge to centre) and from the
// top-left corner along the diagonal to the centre.
constexpr std::array<int, kSampleCount> kRowReference{75, 80, 84, 91, 98, 107, 118, 132, 152, 184, 244};
constexpr std::array<int, kSampleCount> kDiagonalReference{3, 10, 17, 26, 36, 48, 64, 84, 113, 158, 244};

double haloShape(double r)
{
    return std::pow(1.0 + r / kHaloScale, -kHaloPower);
}

double halo(double r)
{
    // Normalised so the four middle pixels are exactly at full brightness.
    const double rMiddle = std::hypot(0.5, 0.5);
    const double dark = haloShape(kHaloDarkRadius);
    const double h = (haloShape(r) - dark) / (haloShape(rMiddle) - dark);
    return std::clamp(h, 0.0, 1.0);
}

double ray(double along, double across)
{
    const double strength = kRayStrength * along / (along + kRayOnset);
    const double t = across / kRayHalfWidth;
    return strength * std::exp(-t * t);
}

// Halo and rays are combined like light through filters ("screen"), so their
// sum never exceeds the peak and the core stays a smooth plateau.
int glowLevel(int x, int y)
{
    const double dx = std::abs(x - kCentre);
    const double dy = std::abs(y - kCentre);
    const double dark = (1.0 - halo(std::hypot(dx, dy))) * (1.0 - ray(dx, dy)) * (1.0 - ray(dy, dx));
    return static_cast<int>(std::lround(kGlowPeak * (1.0 - dark)));
}

int grey(const QImage& image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

bool checkProfile(const char* name, const std::array<int, kSampleCount>& reference, const QImage& glow, bool diagonal,
                  bool print)
{
    bool ok = true;
    if (print)
        std::printf("glow %-8s", name);
    for (int i = 0; i < kSampleCount; ++i) {
        const int x = i * kSampleStep;
        const int y = diagonal ? x : kGlowSize / 2;
        const int value = grey(glow, x, y);
        ok = ok && std::abs(value - reference[i]) <= kSampleTolerance;
        if (print)
            std::printf(" %3d/%-3d", value, reference[i]);
    }
    if (print)
        std::printf("   (got/target)\n");
    return ok;
}

} // namespace

QImage makeStarGlow()
{
    QImage image = blackCanvas(kGlowSize, kGlowSize);
    for (int y = 0; y < kGlowSize; ++y) {
        for (int x = 0; x < kGlowSize; ++x) {
            const int v = glowLevel(x, y);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

bool glowMatchesReference(const QImage& glow, bool printSamples)
{
    bool ok = checkProfile("row", kRowReference, glow, false, printSamples);
    ok = checkProfile("diagonal", kDiagonalReference, glow, true, printSamples) && ok;

    // The renderer relies on a neutral grey picture that never exceeds the peak.
    int brightest = 0;
    for (int y = 0; y < glow.height(); ++y) {
        for (int x = 0; x < glow.width(); ++x) {
            const QRgb p = glow.pixel(x, y);
            ok = ok && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            brightest = std::max(brightest, qRed(p));
        }
    }
    if (printSamples)
        std::printf("glow peak %d, corners %d %d %d %d\n", brightest, grey(glow, 0, 0), grey(glow, kGlowSize - 1, 0),
                    grey(glow, 0, kGlowSize - 1), grey(glow, kGlowSize - 1, kGlowSize - 1));
    return ok && brightest == static_cast<int>(kGlowPeak);
}

} // namespace pictures
