#include "PngFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// The device's own reason first: the PNG writer only knows that a write
// came short.
bool Write(QFileDevice& file, const QImage& image, QString& reason)
{
    QImageWriter writer(&file, "png");
    if (writer.write(image))
        return true;
    reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    return false;
}

} // namespace

bool WritePngFile(const QImage& image, const QString& fileName, QString& reason)
{
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile direct(fileName);
        if (!direct.open(QIODevice::WriteOnly)) {
            reason = direct.errorString();
            return false;
        }
        if (!Write(direct, image, reason))
            return false;
        if (direct.flush())
            return true;
        reason = direct.errorString();
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    if (!Write(file, image, reason)) {
        file.cancelWriting();
        return false;
    }
    if (file.commit())
        return true;
    reason = file.errorString();
    return false;
}
