#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class QPainter;

// The strip that shows today's date as one line of white bold italic serif
// text on black inside a white frame, e.g.
//   Todays date: Sunday January 05, 2003
// It holds no state of its own: the date is read afresh at every paint, so a
// panel painted before midnight shows the old date until it is painted again.
class CDatePanel : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    explicit CDatePanel(QWidget* parent = nullptr);
    ~CDatePanel() override;

    // The line shown for a date, in English whatever the user's locale.
    static QString DateText(const QDate& date);
    // The font the text is drawn in.
    static QFont TextFont();

    // Where the panel reads today's date; the local date by default and when
    // given an empty clock.
    void SetClock(Clock clock);
    // The line as it reads now.
    QString CurrentText() const;
    // "Today's date: Sunday, 15 June 2003": the accessible name with the
    // date in the reader's language.
    QString ReaderName() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnPaint(QPainter& painter);

private:
    Clock m_clock;
};
