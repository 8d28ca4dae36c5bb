#pragma once

#include <QSettings>

// The user's settings store, shared by the birth date (group "user") and the
// window's state (group "window"): QSettings("Morvath", application name),
// on Linux ~/.config/Morvath/<application name>.conf.
QSettings OpenSettings();
