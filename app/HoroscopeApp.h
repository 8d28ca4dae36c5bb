#pragma once

#include <QString>

#include <optional>

// The application: reads the last birth date from the user's settings, runs
// the main window, stores each birth date Submit accepts and, at exit, what
// else the window changed. The settings are
// QSettings("Morvath", application name), group "user", integers
// "start day", "start month", "start year".
class CHoroscopeApp
{
public:
    CHoroscopeApp();
    virtual ~CHoroscopeApp();

    // Needs the QApplication. Runs the main window until it closes.
    virtual bool InitInstance();
    // Writes the settings; the exit status.
    virtual int ExitInstance();

    // Where settings cannot be kept (CanKeepSettings), the defaults, and
    // nothing is saved; InitInstance says so once, over the window.
    void LoadSettings();
    // Writes only the values that differ from what the file held when read
    // or last written here, so that a second window's close does not put
    // back a date the first one saved. false when the settings could not
    // be written (TellSettingsNotSaved) or cannot be kept (said at start).
    bool SaveSettings();

    // A save of the settings failed, for the reason why: said on stderr each
    // time and, the first time, to the user (a desktop launcher hides
    // stderr, and the date would be lost without a word).
    void TellSettingsNotSaved(const QString& why);

    // A date that passed the main window's checks on Submit: stored at
    // once, so that a session ended by a signal keeps it.
    void SaveBirthDate(int day, int month, int year);

    // A stored date the main window's fields would refuse (an older or
    // hand-edited file) gives way to the default, said in one line on
    // stderr, before the window shows it.
    void ReplaceRefusedStartDate();

    // The birth date read at start (an older or hand-edited file may hold one
    // out of range), replaced at close by the last one that passed the main
    // window's checks.
    int m_startDay;
    int m_startMonth;
    int m_startYear;

private:
    // What the file held for each value when read or last written here;
    // empty for none (a missing or unreadable value, nothing read yet).
    std::optional<int> m_stored[3];
    bool m_toldNotSaved = false;
};

extern CHoroscopeApp theApp;
