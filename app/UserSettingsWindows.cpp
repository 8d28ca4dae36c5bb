#include "UserSettings.h"

#include <QCoreApplication>

namespace {

constexpr const char* kOrganization = "Morvath";

QSettings* NewSettings()
{
    return new QSettings(QString::fromUtf8(kOrganization), QCoreApplication::applicationName());
}

} // namespace

// On Windows QSettings keeps them in the registry, under
// HKEY_CURRENT_USER\Software\Morvath\<application name>: no file to check,
// copy or rename, and each value is written by itself.
QString SettingsFileName()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QString::fromUtf8(kOrganization) + u'\\'
           + QCoreApplication::applicationName();
}

// No variable moves the registry.
void IgnoreRelativeConfigHome()
{
}

QString SettingsProblem()
{
    return {};
}

bool CanKeepSettings()
{
    return true;
}

std::unique_ptr<QSettings> OpenSettings()
{
    return std::unique_ptr<QSettings>(NewSettings());
}

bool UpdateSettings(const std::function<void(QSettings&)>& change, QString* why)
{
    const std::unique_ptr<QSettings> settings(NewSettings());
    change(*settings);
    settings->sync();
    const bool written = settings->status() == QSettings::NoError;
    if (why)
        *why = written ? QString() : QCoreApplication::translate("UserSettings", "the registry refused the change");
    return written;
}
