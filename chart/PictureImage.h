#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>

// A picture (anything with Draw(QPainter&, const QRectF&)) as an image of
// size logical pixels at pixelRatio. The image is filled with the background
// before the picture draws, so that no pixel is left undefined.
template <typename TPicture>
QImage RenderPicture(const TPicture& picture, const QSize& size, qreal pixelRatio, const QColor& background)
{
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(background);
    QPainter painter(&image);
    picture.Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The pictures' lettering: the same metric-compatible sans on every machine,
// so that a picture's layout does not depend on the desktop's font. Hinted
// up and down only, as fontconfig has it on Linux: Windows' full hinting
// would snap every small letter to whole pixels and space them unevenly.
inline QFont PictureFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}
