#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

// What a screen reader gets of a few controls beyond what Qt's own give them.

// The widget reads as static text whose name is source(), asked each time a
// reader asks: for words that change faster than anyone listens (the trace
// date during a walk), so they send no event per change.
void SetLiveReaderName(QWidget* widget, std::function<QString()> source);

// Left out of what a reader presents (not showing): a picture that only
// decorates, or a part of something that reads as a whole elsewhere.
void HideFromReaders(QWidget* widget);

// The program's main window reads as a frame (an application's window), not
// as the dialog its class makes it: a reader names a dialog with every loose
// label in it, here the dates under the sky, caught in the middle of a walk.
void ReadAsMainWindow(QWidget* window);

// A notification a reader speaks each time the widget is shown (Qt 6.4 has no
// call to announce words): its name is source(). The widget is made empty
// and hidden; Announce shows it again.
void MakeReaderNotice(QWidget* widget, std::function<QString()> source);
void Announce(QWidget* notice);

// While one lives, the news Qt would send screen readers that `drop` picks
// stays unsent (news Qt sends at the wrong moment); the rest goes on.
class CQuietReaderNews
{
public:
    explicit CQuietReaderNews(std::function<bool(const QAccessibleEvent&)> drop);
    ~CQuietReaderNews();
    CQuietReaderNews(const CQuietReaderNews&) = delete;
    CQuietReaderNews& operator=(const CQuietReaderNews&) = delete;
};
