#pragma once

#include "DialogTemplate.h"

#include <QBasicTimer>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <map>

class CDataExchange;

// A window built from a control table, with what its handlers expect of a
// dialog: controls found by id, the data exchange, numbered timers delivered
// to OnTimer, and the keyboard: Enter in a field runs OnOK (exchange with
// validation, then close if it passed), Esc and the close box OnCancel.
class CDialogWindow : public QDialog
{
public:
    explicit CDialogWindow(const CDialogTemplate& dialog, QWidget* parent = nullptr);

    QWidget* GetDlgItem(int id) const;
    // Puts another widget (a painted panel, the 3-D view) where control id
    // stands, with its geometry and stacking place; the control goes.
    void SubclassDlgItem(int id, QWidget* widget);

    // false: controls to members with validation; true... as the framework
    // has it: TRUE saves. Returns false when a field failed.
    bool UpdateData(bool saveAndValidate = true);

    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    bool IsTimerRunning(int id) const;

    // A field that failed while disabled (Submit disables the inputs before
    // it reads them) takes the focus once it is enabled again.
    void FocusFailedField();

    // The window's own client size, in the dialog's pixels.
    QSize TemplateSize() const;

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    virtual void OnTimer(int id);
    virtual void OnOK();
    virtual void OnCancel();

    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void reject() override;

private:
    void CreateControls(const CDialogTemplate& dialog);

    std::map<int, QWidget*> m_controls;
    QPointer<QLineEdit> m_failedField;
    bool m_selectFailedField = false;
    std::map<int, QBasicTimer> m_timers;
    QSize m_templateSize;
};
