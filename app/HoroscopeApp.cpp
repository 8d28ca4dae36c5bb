/*
 * Loads the three integers of a birth date from the settings, runs the main window on them and
 * writes back what changed. One table ties each settings key to its member and default; loading,
 * comparing and writing all walk it, and m_stored keeps at the same index what the file is known
 * to hold. InitInstance loads before it builds the dialog, whose constructor copies the members
 * and already submits them. Closing the dialog puts its date back into the members, so the save in
 * ExitInstance has to come after InitInstance returns.
 */
#include "HoroscopeApp.h"

#include "ArgumentParsing.h"
#include "CalendarQDate.h"
#include "HoroscopeDlg.h"
#include "HumanText.h"
#include "SkyYears.h"
#include "UserMessage.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <iterator>

// Constructed before main, so before the QApplication exists: the constructor sets plain numbers
// only, and reading waits for InitInstance.
CHoroscopeApp theApp;

namespace {

constexpr const char* kSection = "user";
constexpr int kDefaultDay = 1;
constexpr int kDefaultMonth = 1;
constexpr int kDefaultYear = 2000;

// A row's position is also its index in m_stored, which has room for three; a further row needs
// that array enlarged.
struct SettingKey
{
    const char* name;
    int CHoroscopeApp::*member;
    int fallback;
};

// clang-format off
constexpr SettingKey kKeys[] = {
    {"start day", &CHoroscopeApp::m_startDay, kDefaultDay},
    {"start month", &CHoroscopeApp::m_startMonth, kDefaultMonth},
    {"start year", &CHoroscopeApp::m_startYear, kDefaultYear},
};
// clang-format on
constexpr std::size_t kKeyCount = std::size(kKeys);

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
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const std::optional<int> stored = settings ? StoredInt(*settings, QString::fromUtf8(kKeys[i].name))
                                                   : std::nullopt;
        const bool ok = stored.has_value();
        const int value = stored.value_or(0);
        this->*kKeys[i].member = ok ? value : kKeys[i].fallback;
        // A default is not recorded as stored: without a "start day", m_startDay becomes 1 but
        // m_stored[0] stays empty.
        m_stored[i] = ok ? std::optional<int>(value) : std::nullopt;
    }
}

void CHoroscopeApp::TellSettingsNotSaved(const QString& why)
{
    const QString message = FilledSentence(QCoreApplication::translate("CHoroscopeApp",
                                                                       "Orvessa could not save its settings to %1 "
                                                                       "(%2). The next start opens with the settings "
                                                                       "saved before."),
                                           {QuotedText(SettingsFileName()), why});
    std::fprintf(stderr, "orvessa: %s\n", qPrintable(message));
    if (m_toldNotSaved)
        return;
    // Set before the message shows, so that a save failing while it is open brings up no second
    // one.
    m_toldNotSaved = true;
    ShowUserMessage(message);
}

bool CHoroscopeApp::SaveSettings()
{
    if (!CanKeepSettings())
        return false; // said at start
    bool changed = false;
    // An empty m_stored entry differs from every number, so a value the file lacked counts as
    // changed even at its default.
    for (std::size_t i = 0; i < kKeyCount; ++i)
        changed = changed || m_stored[i] != this->*kKeys[i].member;
    if (!changed)
        return true;
    QString why;
    const bool saved = UpdateSettings(
        [this](QSettings& settings) {
            settings.beginGroup(QString::fromUtf8(kSection));
            for (std::size_t i = 0; i < kKeyCount; ++i) {
                // If only the day went from 5 to 6, only "start day" is written.
                if (m_stored[i] != this->*kKeys[i].member)
                    settings.setValue(QString::fromUtf8(kKeys[i].name), this->*kKeys[i].member);
            }
            settings.endGroup();
        },
        &why);
    if (saved) {
        // Updated only after a successful write; after a failure the difference remains, and the
        // next call tries again.
        for (std::size_t i = 0; i < kKeyCount; ++i)
            m_stored[i] = this->*kKeys[i].member;
        return true;
    }
    TellSettingsNotSaved(why);
    return false;
}

void CHoroscopeApp::SaveBirthDate(int day, int month, int year)
{
    m_startDay = day;
    m_startMonth = month;
    m_startYear = year;
    SaveSettings();
}

void CHoroscopeApp::ReplaceRefusedStartDate()
{
    if (IsBirthDate(m_startDay, m_startMonth, m_startYear))
        return;
    std::fprintf(
        stderr, "orvessa: %s\n",
        qPrintable(FilledSentence(
            QCoreApplication::translate("CHoroscopeApp", "the stored birth date (day %1, month %2, year %3) is out of "
                                                         "range; the window starts with %4"),
            {QString::number(m_startDay), QString::number(m_startMonth), QString::number(m_startYear),
             IsoDateText(CCalendarDate(kDefaultDay, kDefaultMonth, kDefaultYear))})));
    // m_stored keeps the refused numbers: for a stored day 40, month 1, year 2000, the next save
    // finds only the day changed and writes 1.
    m_startDay = kDefaultDay;
    m_startMonth = kDefaultMonth;
    m_startYear = kDefaultYear;
}

bool CHoroscopeApp::InitInstance()
{
    LoadSettings();
    CHoroscopeDlg dialog(*this);
    const QString problem = SettingsProblem();
    if (!problem.isEmpty()) {
        // Once the window shows, over it.
        QTimer::singleShot(0, &dialog, [problem] {
            ShowUserMessage(FilledSentence(QCoreApplication::translate("CHoroscopeApp",
                                                                       "Orvessa cannot keep its settings in %1 (%2): "
                                                                       "the window opens with the defaults, and "
                                                                       "nothing is saved there."),
                                           {QuotedText(SettingsFileName()), problem}));
        });
    }
    dialog.exec();
    return true;
}

int CHoroscopeApp::ExitInstance()
{
    // A failed save is reported inside SaveSettings and leaves the exit status at 0.
    SaveSettings();
    return 0;
}
