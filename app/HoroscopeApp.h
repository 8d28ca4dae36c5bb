#pragma once

// The application: reads the last birth date from the user's settings, runs
// the main window, and writes the birth date back at exit. The settings are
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
    // false when the settings could not be written (said on stderr) or
    // cannot be kept.
    bool SaveSettings();

    // The birth date read at start (an older or hand-edited file may hold one
    // out of range), replaced at close by the last one that passed the main
    // window's checks.
    int m_startDay;
    int m_startMonth;
    int m_startYear;

private:
    // Whether the settings file holds the birth date as this object does.
    bool Stored() const;
};

extern CHoroscopeApp theApp;
