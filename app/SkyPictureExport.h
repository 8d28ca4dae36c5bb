#pragma once

#include <QString>

class CGlView;
class QImage;
class QWidget;

// The view's current frame as a PNG file or on the clipboard. Failures are
// told to the user (UserMessage) and change nothing else; false then.
bool SaveSkyPicture(CGlView& view, const QString& fileName);
bool CopySkyPicture(CGlView& view);

// Asks for a file with the standard dialog, then saves; a cancelled dialog
// does nothing.
void AskAndSaveSkyPicture(CGlView& view, QWidget* parent);

// The same for any picture: `what` names it in the message on failure
// ("sky picture"). The file name asked for is suggested as
// baseName-YYYY-MM-DD.png in the home folder; empty when cancelled.
bool SavePicture(const QImage& picture, const QString& fileName, const QString& what);
void CopyPicture(const QImage& picture);
QString AskPictureFileName(QWidget* parent, const QString& title, const QString& baseName);
