#include "UserSettings.h"

#include <QCoreApplication>

QSettings OpenSettings()
{
    return QSettings(QStringLiteral("Morvath"), QCoreApplication::applicationName());
}
