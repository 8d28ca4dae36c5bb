#pragma once

#include "Reading.h"

#include <QDialog>

class CReadingWheelWidget;
class QLabel;
class QPlainTextEdit;

// The Reading view: the three ratings of the bars as a wheel of the sky and
// in plain words beside it, kept up to date by the main window while open.
// The current body of the wheel shows in words under it; the wheel can be
// saved as a PNG or copied (buttons, Ctrl+S, Ctrl+C on the wheel, its
// right-click menu), the text selected and copied. Esc or Close hides it.
class CReadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CReadingDlg(QWidget* parent);

    void SetReading(const SReading& reading);
    QString Text() const;
    CReadingWheelWidget* WheelWidget() const { return m_wheel; }
    QString CurrentBodyText() const;

    bool SavePicture(const QString& fileName);
    bool CopyPicture();

private:
    void AddActions();
    void OnCurrentBodyChanged(int order);
    void AskAndSavePicture();

    CReadingWheelWidget* m_wheel = nullptr;
    QLabel* m_bodyLabel = nullptr;
    QPlainTextEdit* m_text = nullptr;
};
