#pragma once

#include <QString>

class CGlView;
class QDate;
class QImage;
class QWidget;

// The view's current frame as a PNG file or on the clipboard. Failures are
// told to the user (UserMessage) and change nothing else; false then.
bool SaveSkyPicture(CGlView& view, const QString& fileName);
bool CopySkyPicture(CGlView& view);

// Asks for a file with the standard dialog, then saves; a cancelled dialog
// does nothing. The picture is named after the day the view shows.
void AskAndSaveSkyPicture(CGlView& view, QWidget* parent);

// The same for any picture: `what` names it in the message on failure
// ("sky picture"). Only a regular file (or a new one) is written: a FIFO
// would hold the window until something read it, and a device is no place
// for a picture.
bool SavePicture(const QImage& picture, const QString& fileName, const QString& what);
void CopyPicture(const QImage& picture);
// The file name asked for is suggested as baseName-YYYY-MM-DD.png, after
// `day`, the day the picture shows, in the folder saved to last; empty when
// cancelled.
QString AskPictureFileName(QWidget* parent, const QString& title, const QString& baseName, const QDate& day);

// The folder a save dialog opens in: the one a picture was last saved to,
// kept in the settings ("user/picture folder") for the next start and for
// this session even when the settings cannot be kept; the home folder until
// then, or once that folder is gone.
QString PictureFolder();
void RememberPictureFolder(const QString& folder);
