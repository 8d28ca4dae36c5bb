#pragma once

#include "DialogTemplate.h"

#include <QBasicTimer>
#include <QDialog>

#include <map>
#include <span>

class CDataExchange;

// A window built from a control table, with what its handlers expect of a
// dialog: controls found by id, the data exchange, numbered timers delivered
// to OnTimer, and the keyboard: Tab in the table's order, Enter presses the
// focused button or else the default one, Esc and the close box run OnCancel.
class CDialogWindow : public QDialog
{
public:
    explicit CDialogWindow(const CDialogTemplate& dialog, QWidget* parent = nullptr);

    // The control of id as the kind of widget the caller takes it for; null
    // when no control has that id or it is of another kind.
    template <class Control = QWidget>
    Control* GetDlgItem(int id) const
    {
        return qobject_cast<Control*>(FindControl(id));
    }
    // Puts another widget (a painted panel, the 3-D view) where control id
    // stands, with its geometry, stacking and Tab place, and, when it is a
    // QFrame, the frame the table gives the control; the control goes.
    void SubclassDlgItem(int id, QWidget* widget);

    // true: the fields into the members, with validation. All or nothing:
    // when a field fails (its message shown, the focus on it) every member
    // keeps what it held and false is returned. false: the members into the
    // fields, except a field the user has edited since it was last read.
    bool UpdateData(bool saveAndValidate = true);
    // Reads the fields as UpdateData(true) does, but a field that fails
    // says nothing: the members keep what passed last.
    bool ReadDataQuietly();

    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    bool IsTimerRunning(int id) const;

    // The window's own client size, in the dialog's pixels.
    QSize TemplateSize() const;
    // How much the form grew for its words (1 x 1: as laid out), and where a
    // pixel column of the table stands in the grown form.
    QSizeF TextScale() const;
    int FormX(int x) const;

    // A control's place as the table reads, from the leading edge: the left
    // one, or the right one in a language written from right to left, where
    // the window shows the table mirrored (x from the right edge).
    void PlaceControl(QWidget* control, const QRect& logical);
    QRect LogicalGeometry(const QWidget* control) const;

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    virtual void OnTimer(int id);
    virtual void OnCancel();

    void timerEvent(QTimerEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls(const CDialogTemplate& dialog);
    QWidget* FindControl(int id) const;
    void ApplyTabOrder();
    void FitControlsToText();
    void PlaceAllControls();

    std::map<int, QWidget*> m_controls;
    std::span<const CControlTemplate> m_controlTemplates;
    std::span<const int> m_tabOrder;
    std::map<int, QBasicTimer> m_timers;
    std::map<QWidget*, QRect, std::less<>> m_logicalRects; // pixels from the leading edge
    QSize m_templateSize;
    QSizeF m_textScale{1.0, 1.0};
    int m_wordsRight = 0; // right edge of the last control with words, table pixels
};
