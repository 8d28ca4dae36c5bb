#pragma once

#include <QString>

class QImage;

// Writes image as a PNG file. A regular file (or a new one) is written to a
// temporary file beside it and renamed into place only when whole
// (QSaveFile), so a failure half-way (a full disk, a file-size limit) leaves
// the old file as it was; a device or a pipe named there is written
// directly, as nothing can be renamed over it. On failure false, with the
// reason in words to go inside a sentence (the system's, as "No space left
// on device", without a closing full stop).
bool WritePngFile(const QImage& image, const QString& fileName, QString& reason);
