#include "UserSettings.h"

#include "UserMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kOrganization = "Morvath";

// A few hundred bytes are all the program writes; a file of megabytes took
// hundreds of megabytes and seconds to parse, at start and at each save.
constexpr qint64 kMaxSettingsBytes = qint64(1) << 20;

// How long a save waits for another window's save to end: one takes
// milliseconds, a few hundred on a machine under load.
constexpr int kLockWaitMs = 10000;

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The nearest folder above path that exists as something other than a
// folder (XDG_CONFIG_HOME naming a file); empty if none.
QString FileInTheWay(const QString& path)
{
    for (QFileInfo info(QFileInfo(path).path()); !info.isRoot(); info = QFileInfo(info.path())) {
        if (info.exists())
            return info.isDir() ? QString() : info.filePath();
    }
    return {};
}

} // namespace

void IgnoreRelativeConfigHome()
{
    // The XDG rules: a relative path in these variables is invalid and
    // ignored; it named a different folder from each current folder.
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    if (!home.isEmpty() && !home.startsWith('/'))
        qunsetenv("XDG_CONFIG_HOME");
}

QString SettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QString::fromUtf8(kOrganization) + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

// stat follows links: a link to a regular file is kept, one to anything else
// is not; a link to nothing is written through, as a missing file.
QString SettingsProblem()
{
    const QString name = SettingsFileName();
    struct stat status = {};
    if (stat(QFile::encodeName(name).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return {};
        const QString inTheWay = error == ENOTDIR ? FileInTheWay(name) : QString();
        if (!inTheWay.isEmpty())
            return QCoreApplication::translate("UserSettings", "%1 is not a folder").arg(QuotedText(inTheWay));
        return SystemError(error);
    }
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("UserSettings", "not a regular file");
    if (status.st_size > kMaxSettingsBytes)
        return QCoreApplication::translate("UserSettings", "larger than 1 MiB, which is more than settings ever take");
    return {};
}

bool CanKeepSettings()
{
    return SettingsProblem().isEmpty();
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

QString LockProblem(const QLockFile& lock, const QString& name)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString program;
        if (lock.getLockInfo(&pid, &host, &program))
            return QCoreApplication::translate(
                       "UserSettings", "another program (%1, process %2) held the lock file %3 for over 10 seconds")
                .arg(QuotedText(program), QString::number(pid), QuotedText(name));
        return QCoreApplication::translate("UserSettings", "another program held the lock file %1 for over 10 seconds")
            .arg(QuotedText(name));
    }
    case QLockFile::PermissionError:
        return QCoreApplication::translate("UserSettings", "no permission to make the lock file %1")
            .arg(QuotedText(name));
    case QLockFile::NoError:
    case QLockFile::UnknownError: break;
    }
    return QCoreApplication::translate("UserSettings", "the lock file %1 could not be made").arg(QuotedText(name));
}

// The steps below hold the lock: another window's read-change-rename
// between them was lost, or put back a date this one had just saved.
bool UpdateLocked(const QString& target, const std::function<void(QSettings&)>& change, QString& why)
{
    QFile old(target);
    QByteArray bytes;
    if (old.exists()) {
        if (old.size() > kMaxSettingsBytes) {
            why = QCoreApplication::translate("UserSettings",
                                              "larger than 1 MiB, which is more than settings ever take");
            return false;
        }
        if (!old.open(QIODevice::ReadOnly)) {
            why = old.errorString();
            return false;
        }
        bytes = old.readAll();
        old.close();
    }
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open()) {
        why = copy.errorString();
        return false;
    }
    if (!WriteAll(copy.handle(), bytes)) {
        why = SystemError(errno);
        return false;
    }
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        change(settings);
        errno = 0;
        settings.sync();
        const int error = errno; // of the write that failed, if one did
        if (settings.status() == QSettings::AccessError || !ReadsBack(settings, copy.fileName())) {
            why = error != 0
                      ? SystemError(error)
                      : QCoreApplication::translate("UserSettings", "the written file did not read back as written");
            return false;
        }
    }
    const QFileDevice::Permissions kNewFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther;
    QFile::setPermissions(copy.fileName(), old.exists() ? old.permissions() : kNewFile);
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        why = SystemError(errno);
        return false;
    }
    copy.setAutoRemove(false);
    return true;
}

} // namespace

bool UpdateSettings(const std::function<void(QSettings&)>& change, QString* why)
{
    QString reason = SettingsProblem();
    const bool updated = [&] {
        if (!reason.isEmpty())
            return false;
        const QString target = SettingsTarget();
        const QString folder = QFileInfo(target).path();
        if (!QDir().mkpath(folder)) {
            reason =
                QCoreApplication::translate("UserSettings", "the folder %1 could not be made").arg(QuotedText(folder));
            return false;
        }
        const QString lockName = target + QStringLiteral(".lock");
        QLockFile lock(lockName);
        if (!lock.tryLock(kLockWaitMs)) {
            reason = LockProblem(lock, lockName);
            return false;
        }
        return UpdateLocked(target, change, reason);
    }();
    if (why)
        *why = reason;
    return updated;
}
