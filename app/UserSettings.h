#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The user's settings store, shared by the birth date (group "user") and the
// window's state (group "window"): QSettings("Morvath", application name),
// on Linux ~/.config/Morvath/<application name>.conf.
QString SettingsFileName();

// Whether the settings can be kept in that file: it is missing, or a regular
// file (also through links, as dotfile managers arrange them, written through
// the link). A FIFO there would block the start for ever, and a device,
// socket or folder is not ours to read or to replace by a file.
bool CanKeepSettings();

// The store, or null when the settings cannot be kept (CanKeepSettings).
std::unique_ptr<QSettings> OpenSettings();
