#pragma once

#include "Reading.h"

#include <QDialog>

class QPlainTextEdit;

// The whole reading in plain words, for the Reading view.
QString ReadingText(const SReading& reading);
// One rating's breakdown, for its bar's tooltip and accessible description.
QString BarReading(const SReading& reading, ERating rating);

// The Reading view: the three ratings of the bars in plain words, beside the
// main window, kept up to date by it while open. Text can be selected and
// copied; Esc or Close hides it.
class CReadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CReadingDlg(QWidget* parent);

    void SetReading(const QString& text);
    QString Text() const;

private:
    QPlainTextEdit* m_text = nullptr;
};
