#include "WindowState.h"

#include "UserSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

// Restored outside its screen or larger than it (a hand-edited file, a
// window dragged larger than the screen, a smaller screen since), a window
// of 32,767 pixels a side took gigabytes for its pixels: the size is fitted
// to the screen it opens on and the window moved onto it. A size larger than
// all screens together was never made on this desktop: the default then.
void FitToScreen(QWidget& window, const QRect& fallback)
{
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize all = screen->virtualGeometry().size();
    QSize size = window.size();
    if (size.width() > all.width() || size.height() > all.height())
        size = fallback.size();
    size = size.boundedTo(available.size()).expandedTo(window.minimumSize());
    QRect placed(window.pos(), size);
    placed.moveLeft(
        std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() - size.width() + 1)));
    placed.moveTop(
        std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() - size.height() + 1)));
    if (placed != window.geometry())
        window.setGeometry(placed);
}

// The window's size bounded by its screen's, however it is sized: Qt's
// -geometry 30000x30000, a window manager's resize, a move to a smaller
// screen, a scale factor that leaves the screen small. Bounded at 32,767
// pixels a side, such a window took gigabytes for its pixels.
class CScreenBound : public QObject
{
public:
    explicit CScreenBound(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
            if (watched == &m_window)
                Fit();
            break;
        default: break;
        }
        return false;
    }

private:
    void Fit()
    {
        const QScreen* screen = m_window.screen();
        if (!screen)
            return;
        const QSize room = screen->geometry().size().expandedTo(QSize(1, 1));
        if (m_window.minimumWidth() > room.width() || m_window.minimumHeight() > room.height())
            m_window.setMinimumSize(m_window.minimumSize().boundedTo(room));
        if (m_window.maximumSize() != room)
            m_window.setMaximumSize(room);
        // A platform window resized past it (-geometry, a window manager)
        // resizes the widget without the widget's bounds.
        if (m_window.width() > room.width() || m_window.height() > room.height())
            m_window.resize(m_window.size().boundedTo(room));
    }

    QWidget& m_window;
};

void ReadInt(const QSettings& settings, const char* key, int& value)
{
    value = StoredInt(settings, QString::fromUtf8(key)).value_or(value);
}

} // namespace

void RestoreWindowState(QWidget& window, CViewAngles& angles)
{
    new CScreenBound(window);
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
    FitToScreen(window, fallback);
}

bool SaveWindowState(const QWidget& window, const CViewAngles& angles, QString& why)
{
    return UpdateSettings(
        [&](QSettings& settings) {
            settings.beginGroup(QString::fromUtf8(kGroup));
            settings.setValue(QStringLiteral("geometry"), window.saveGeometry());
            settings.setValue(QStringLiteral("tilt"), angles.tilt);
            settings.setValue(QStringLiteral("turn"), angles.turn);
        },
        &why);
}
