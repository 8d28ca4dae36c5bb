#pragma once

#include <QSettings>
#include <QString>

#include <functional>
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
// For reading: writes go through UpdateSettings.
std::unique_ptr<QSettings> OpenSettings();

// Applies change to the settings and writes them whole or not at all: the
// file (through a link, its target) is copied beside itself, changed there
// with QSettings, read back and renamed into place only when every value
// reads back as written. QSettings' own save, cut short by a full disk or a
// file-size limit, renamed the cut file into place and reported success.
// False when the settings cannot be kept or the write failed.
bool UpdateSettings(const std::function<void(QSettings&)>& change);
