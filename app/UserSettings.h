#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The user's settings store, shared by the birth date (group "user") and the
// window's state (group "window"): QSettings("Morvath", application name),
// on Linux ~/.config/Morvath/<application name>.conf.
QString SettingsFileName();

// A relative XDG_CONFIG_HOME is dropped, as the XDG rules ask, before
// anything reads the settings: it named another folder from each current
// folder.
void IgnoreRelativeConfigHome();

// Whether the settings can be kept in that file: it is missing, or a regular
// file (also through links, as dotfile managers arrange them, written through
// the link) of at most 1 MiB. A FIFO there would block the start for ever, a
// device, socket or folder is not ours to read or to replace by a file, and
// a file of megabytes is no settings file of ours (parsing it took hundreds
// of megabytes); it is neither read nor written over.
bool CanKeepSettings();
// Why not, in words for the user (empty when they can).
QString SettingsProblem();

// The store, or null when the settings cannot be kept (CanKeepSettings).
// For reading: writes go through UpdateSettings.
std::unique_ptr<QSettings> OpenSettings();

// Applies change to the settings and writes them whole or not at all: the
// file (through a link, its target) is copied beside itself, changed there
// with QSettings, read back and renamed into place only when every value
// reads back as written. QSettings' own save, cut short by a full disk or a
// file-size limit, renamed the cut file into place and reported success.
// The whole read-change-rename holds a lock file beside the settings, so
// that windows saving at once lose none of each other's changes; it waits
// for the lock a few seconds at most. False when the settings cannot be
// kept, the lock could not be had or the write failed; why then says why,
// in words for the user.
bool UpdateSettings(const std::function<void(QSettings&)>& change, QString* why = nullptr);

// The whole number stored under key, or none: a value that is no whole
// number, or one past int's range (4294967311 read as 15 before).
std::optional<int> StoredInt(const QSettings& settings, const QString& key);
