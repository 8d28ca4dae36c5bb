#include "UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kOrganization = "Morvath";

} // namespace

QString SettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QString::fromUtf8(kOrganization) + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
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

namespace {

// The file the settings' name stands for: the target of a link (also of a
// link to nothing, written through as a missing file), else the name.
QString SettingsTarget()
{
    const QFileInfo info(SettingsFileName());
    if (info.exists())
        return info.canonicalFilePath();
    return info.isSymLink() ? info.symLinkTarget() : info.filePath();
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Every value the writer holds, as the file now gives it back: a file cut
// short loses keys, or the end of a value. (Keys are compared as lists,
// since a damaged file read at start may have given an empty one.)
bool ReadsBack(QSettings& written, const QString& fileName)
{
    while (!written.group().isEmpty())
        written.endGroup();
    const QSettings check(fileName, QSettings::IniFormat);
    const QStringList keys = written.allKeys();
    if (check.allKeys() != keys)
        return false;
    return std::all_of(keys.cbegin(), keys.cend(), [&](const QString& key) {
        return check.value(key).toByteArray() == written.value(key).toByteArray();
    });
}

} // namespace

bool UpdateSettings(const std::function<void(QSettings&)>& change)
{
    if (!CanKeepSettings())
        return false;
    const QString target = SettingsTarget();
    QDir().mkpath(QFileInfo(target).path());
    QFile old(target);
    QByteArray bytes;
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return false;
        bytes = old.readAll();
        old.close();
    }
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open() || !WriteAll(copy.handle(), bytes))
        return false;
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() == QSettings::AccessError || !ReadsBack(settings, copy.fileName()))
            return false;
    }
    const QFileDevice::Permissions kNewFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther;
    QFile::setPermissions(copy.fileName(), old.exists() ? old.permissions() : kNewFile);
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
}
