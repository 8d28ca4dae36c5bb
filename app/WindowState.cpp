#include "WindowState.h"

#include "UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr const char* kGroup = "window";
constexpr int kMinVisible = 48; // pixels of the window that must show

bool IsOnSomeScreen(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(frame);
        if (shown.width() >= kMinVisible && shown.height() >= kMinVisible)
            return true;
    }
    return false;
}

void ReadInt(const QSettings& settings, const char* key, int& value)
{
    bool ok = false;
    const int stored = settings.value(QString::fromUtf8(key)).toInt(&ok);
    if (ok)
        value = stored;
}

} // namespace

void RestoreWindowState(QWidget& window, CViewAngles& angles)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (!settings)
        return;
    settings->beginGroup(QString::fromUtf8(kGroup));
    ReadInt(*settings, "tilt", angles.tilt);
    ReadInt(*settings, "turn", angles.turn);
    const QByteArray geometry = settings->value(QStringLiteral("geometry")).toByteArray();
    if (geometry.isEmpty())
        return;
    const QRect fallback = window.geometry();
    if (!window.restoreGeometry(geometry) || !IsOnSomeScreen(window.geometry())) {
        window.setGeometry(fallback);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect centred = fallback;
            centred.moveCenter(screen->availableGeometry().center());
            window.move(centred.topLeft());
        }
    }
}

void SaveWindowState(const QWidget& window, const CViewAngles& angles)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (!settings)
        return;
    settings->beginGroup(QString::fromUtf8(kGroup));
    settings->setValue(QStringLiteral("geometry"), window.saveGeometry());
    settings->setValue(QStringLiteral("tilt"), angles.tilt);
    settings->setValue(QStringLiteral("turn"), angles.turn);
}
