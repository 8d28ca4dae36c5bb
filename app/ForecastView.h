#pragma once

#include "Forecast.h"

#include <QDialog>

class CForecastChartWidget;
class QLabel;

// The "Forecast" window beside the main window: the chart of the coming
// days for the birth date in the fields, the current day's values in words
// under it, and the chart saved as a PNG or copied (buttons, Ctrl+S, Ctrl+C,
// the right-click menu).
class CForecastView : public QDialog
{
    Q_OBJECT

public:
    explicit CForecastView(QWidget* parent);

    // today: the day marked "Today".
    void SetForecast(SForecast forecast, const CCalendarDate& today);
    // The fields hold no valid birth date: no chart.
    void ShowNoForecast();

    CForecastChartWidget* ChartWidget() const { return m_chart; }
    QString CurrentDayText() const;

    bool SavePicture(const QString& fileName);
    bool CopyPicture();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddActions();
    void OnCurrentDayChanged(int index);
    void AskAndSavePicture();

    CForecastChartWidget* m_chart = nullptr;
    QLabel* m_dayLabel = nullptr;
};
