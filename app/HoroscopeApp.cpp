#include "HoroscopeApp.h"

#include "HoroscopeDlg.h"
#include "UserSettings.h"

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
// Submit reports them).
void CHoroscopeApp::LoadSettings()
{
    QSettings settings = OpenSettings();
    settings.beginGroup(QString::fromUtf8(kSection));
    for (const SettingKey& key : kKeys) {
        bool ok = false;
        const int value = settings.value(QString::fromUtf8(key.name)).toInt(&ok);
        this->*key.member = ok ? value : key.fallback;
    }
}

bool CHoroscopeApp::SaveSettings()
{
    QSettings settings = OpenSettings();
    settings.beginGroup(QString::fromUtf8(kSection));
    for (const SettingKey& key : kKeys)
        settings.setValue(QString::fromUtf8(key.name), this->*key.member);
    settings.endGroup();
    settings.sync();
    if (settings.status() == QSettings::NoError && settings.isWritable())
        return true;
    std::fprintf(stderr, "orvessa: could not save the birth date to %s\n", qPrintable(settings.fileName()));
    return false;
}

bool CHoroscopeApp::InitInstance()
{
    LoadSettings();
    CHoroscopeDlg dialog(*this);
    dialog.exec();
    return true;
}

int CHoroscopeApp::ExitInstance()
{
    SaveSettings();
    return 0;
}
