#pragma once

#include <QEvent>
#include <QObject>

// How often a reader was told a notice: each time it starts showing, which
// is when a reader speaks a notification. Install it on the notice.
class CShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};
