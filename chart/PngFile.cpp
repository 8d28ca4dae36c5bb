#include "PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// The PNG is made in memory first: the PNG writer, writing to a file, sees
// a short write (a file-size limit) without its reason and reports "Unknown
// error".
bool Encode(const QImage& image, QByteArray& bytes, QString& reason)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (writer.write(image))
        return true;
    reason = writer.errorString();
    return false;
}

// Unbuffered, a short write is written on from where it stopped, and the
// write that then fails carries the system's reason ("File too large").
bool WriteAll(QFileDevice& file, const QByteArray& bytes, QString& reason)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            reason = file.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

bool WriteDirectly(const QString& fileName, const QByteArray& bytes, QString& reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    return WriteAll(file, bytes, reason);
}

bool WriteBytes(const QImage& image, const QString& fileName, QString& reason)
{
    QByteArray bytes;
    if (!Encode(image, bytes, reason))
        return false;
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteDirectly(fileName, bytes, reason);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (!WriteAll(file, bytes, reason)) {
        file.cancelWriting();
        return false;
    }
    if (file.commit())
        return true;
    reason = file.errorString();
    return false;
}

} // namespace

bool WritePngFile(const QImage& image, const QString& fileName, QString& reason)
{
    if (WriteBytes(image, fileName, reason))
        return true;
    // Every caller puts the reason inside a sentence of its own; Windows'
    // reasons end with a full stop, which the sentence would double.
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return false;
}
