#pragma once

#include <QString>

class CGlView;
class QWidget;

// The view's current frame as a PNG file or on the clipboard. Failures are
// told to the user (UserMessage) and change nothing else; false then.
bool SaveSkyPicture(CGlView& view, const QString& fileName);
bool CopySkyPicture(CGlView& view);

// Asks for a file with the standard dialog, then saves; a cancelled dialog
// does nothing.
void AskAndSaveSkyPicture(CGlView& view, QWidget* parent);
