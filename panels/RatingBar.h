#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// One horoscope rating, 0 to 100, drawn as a row of coloured blocks on black
// inside a white frame. A new rating is shown in a sweep: from the value shown
// before, the bar fills up to full, empties, then grows to the new value,
// while a colour wave runs along the blocks. The owner drives the sweep by
// calling StepAnimation from its timer.
//
// The sweep position runs from 0 to 300 and gives the fill count, the number
// of hundredths of the bar that are filled:
//   0..100   fill = p          the old value, filling up to full
//   101..200 fill = 200 - p    emptying
//   201..300 fill = p - 200    growing to the new value
// The bar is idle when the position has reached the target.
class CRatingBar : public QWidget
{
    Q_OBJECT

public:
    // The fill count of a full bar, and the highest rating.
    static constexpr int kFullCount = 100;

    explicit CRatingBar(QWidget* parent = nullptr);
    ~CRatingBar() override;

    // Base colour of the wave, each component 0..255. Does not repaint.
    void SetBaseColor(int red, int green, int blue);
    // A new rating, limited to 0..100, and the wave's phase in radians. The
    // sweep restarts from the rating set last, even in the middle of a sweep.
    // Does not repaint. A screen reader is told of the new description when
    // the sweep ends; until then the bar reads as busy.
    void SetValue(int value, double phase);
    // One step of the sweep; false, with nothing changed, when already idle.
    bool StepAnimation();

    double Phase() const { return m_dPhase; }
    int Position() const { return m_nPosition; }
    int Target() const { return m_nTarget; }
    bool IsIdle() const { return m_nPosition >= m_nTarget; }
    int FillCount() const;
    // The rating the sweep ends on, and its words for a reader: the bar's
    // accessible name with it, e.g. "Luck: 64 of 100".
    int Rating() const;
    QString RatingText() const;
    // How the rating came about, in words; cleared by SetValue. The tooltip
    // and the accessible description are RatingText, then this.
    void SetReading(const QString& reading);
    QString Description() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnEraseBkgnd(QPainter& painter);
    void OnPaint(QPainter& painter);

private:
    QColor BlockColor(int i) const;
    void AnnounceBusyChange();
    void AnnounceRating();

    double m_dPhase = 0.0; // radians
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nTarget = 200; // the new rating + 200
    int m_nPosition = 200; // 0..300, never above m_nTarget
    QString m_reading;
};
