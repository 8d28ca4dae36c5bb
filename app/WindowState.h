#pragma once

class QString;
class QWidget;

// The main window's place and size and the view's tilt and turn, kept between
// runs in the settings group "window", beside (never inside) the birth date's
// group "user".
struct CViewAngles
{
    int tilt;
    int turn; // as the turn slider's position
};

// Restores the window's geometry, or keeps the given one when none is stored
// or the stored one lies off every screen (a monitor unplugged); fills
// angles from the store, leaving each as given when absent or not a number.
// From then on the window is never larger than its screen, however sized.
void RestoreWindowState(QWidget& window, CViewAngles& angles);
// False when the settings could not be written, or cannot be kept; why
// then says why.
bool SaveWindowState(const QWidget& window, const CViewAngles& angles, QString& why);
