#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>

// The user's settings as the program keeps them: organisation "Morvath",
// the application's name (the tests' own, so no user's file is touched). For
// a test to read, seed or clear what the window remembers.
inline QSettings StoredSettings()
{
    return QSettings(QStringLiteral("Morvath"), QCoreApplication::applicationName());
}

// No view angles, geometry or turn from an earlier test: a window opens as on
// a first run.
inline void ForgetWindowState()
{
    StoredSettings().remove(QStringLiteral("window"));
}
