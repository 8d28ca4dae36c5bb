#include "UserSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>

namespace {

constexpr const char* kOrganization = "Morvath";

} // namespace

QString SettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QString::fromUtf8(kOrganization) + u'/' + QCoreApplication::applicationName()
           + QStringLiteral(".conf");
}

// stat follows links: a link to a regular file is kept, one to anything else
// is not; a link to nothing is written through, as a missing file.
bool CanKeepSettings()
{
    struct stat status = {};
    if (stat(QFile::encodeName(SettingsFileName()).constData(), &status) == 0)
        return S_ISREG(status.st_mode);
    return errno == ENOENT;
}

std::unique_ptr<QSettings> OpenSettings()
{
    if (!CanKeepSettings())
        return nullptr;
    return std::make_unique<QSettings>(QString::fromUtf8(kOrganization), QCoreApplication::applicationName());
}
