// Shared declarations for the picture generator. Every picture is made by
// one function that returns a finished QImage; main.cpp saves and checks them.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace pictures {

// Font files are loaded by path so the output does not depend on whatever
// fontconfig would pick as a fallback on the build machine.
inline const QString kUrwFontDir = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");
inline const QString kSignFontFile = kUrwFontDir + QStringLiteral("NimbusMonoPS-Bold.otf");
inline const QString kLegendFontFile = kUrwFontDir + QStringLiteral("NimbusSans-Bold.otf");

// Our BMP loader only understands plain 24-bit pictures, so everything that
// becomes a .bmp is painted into this format.
constexpr QImage::Format kBmpFormat = QImage::Format_RGB888;

// A blank black canvas ready for painting.
QImage blackCanvas(int width, int height);

// Star glow (id 149) and the check of its profile against the reference samples.
QImage makeStarGlow();
bool glowMatchesReference(const QImage& glow, bool printSamples);

// Constellation names (ids 150..164) and the planet colour legend (id 165).
struct SignName
{
    int id;
    const char* text;
    int width;
    int height;
};
const SignName* signNames(int* count);
QImage makeSignName(const SignName& sign);
bool signNameIsClean(const QImage& image);
QImage makePlanetLegend();

// Small emblems for the fortune lines (ids 142..144).
QImage makeHorseshoe();
QImage makeHeart();
QImage makeDollar();

// The 16-colour program icon (id 173) and the About picture (id 176).
QImage makeProgramIcon();
QImage makeAboutPicture();

} // namespace pictures
