#include "HoroscopeApp.h"

#include "HoroscopeDlg.h"
#include "UserMessage.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

CHoroscopeApp theApp;

namespace {

constexpr const char* kSection = "user";
constexpr int kDefaultDay = 1;
constexpr int kDefaultMonth = 1;
constexpr int kDefaultYear = 2000;

struct SettingKey
{
    const char* name;
    int CHoroscopeApp::*member;
    int fallback;
};

constexpr SettingKey kKeys[] = {
    {"start day", &CHoroscopeApp::m_startDay, kDefaultDay},
    {"start month", &CHoroscopeApp::m_startMonth, kDefaultMonth},
    {"start year", &CHoroscopeApp::m_startYear, kDefaultYear},
};

} // namespace

CHoroscopeApp::CHoroscopeApp()
    : m_startDay(kDefaultDay)
    , m_startMonth(kDefaultMonth)
    , m_startYear(kDefaultYear)
{
}

CHoroscopeApp::~CHoroscopeApp() = default;

// A missing, unreadable or corrupt file, or a value that is no whole number,
// gives that value's default; values are not range-checked here (the first
// Submit reports them). So does a file where settings cannot be kept.
void CHoroscopeApp::LoadSettings()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (settings)
        settings->beginGroup(QString::fromUtf8(kSection));
    for (const SettingKey& key : kKeys) {
        bool ok = false;
        const int value = settings ? settings->value(QString::fromUtf8(key.name)).toInt(&ok) : 0;
        this->*key.member = ok ? value : key.fallback;
    }
}

// A file that was corrupt when read leaves QSettings' status at FormatError
// after a good write too, and hides a failed one: the values read back
// decide then.
bool CHoroscopeApp::SaveSettings()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (!settings)
        return false; // said at start
    settings->beginGroup(QString::fromUtf8(kSection));
    for (const SettingKey& key : kKeys)
        settings->setValue(QString::fromUtf8(key.name), this->*key.member);
    settings->endGroup();
    settings->sync();
    if (settings->status() == QSettings::NoError && settings->isWritable())
        return true;
    if (settings->status() == QSettings::FormatError && settings->isWritable() && Stored())
        return true;
    std::fprintf(stderr, "orvessa: %s\n",
                 qPrintable(QCoreApplication::translate("CHoroscopeApp", "could not save the birth date to %1")
                                .arg(settings->fileName())));
    return false;
}

bool CHoroscopeApp::Stored() const
{
    CHoroscopeApp stored;
    stored.LoadSettings();
    for (const SettingKey& key : kKeys) {
        if (stored.*key.member != this->*key.member)
            return false;
    }
    return true;
}

bool CHoroscopeApp::InitInstance()
{
    LoadSettings();
    CHoroscopeDlg dialog(*this);
    if (!CanKeepSettings()) {
        // Once the window shows, over it.
        QTimer::singleShot(0, &dialog, [] {
            ShowUserMessage(QCoreApplication::translate("CHoroscopeApp",
                                                        "Orvessa cannot keep its settings in %1, which is not a "
                                                        "regular file: the window opens with the defaults, and "
                                                        "nothing is saved there.")
                                .arg(SettingsFileName()));
        });
    }
    dialog.exec();
    return true;
}

int CHoroscopeApp::ExitInstance()
{
    SaveSettings();
    return 0;
}
