#include "AboutDlg.h"

#include "ControlIds.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CDialogWindow(AboutDialogTemplate(), parent)
{
    setFixedSize(TemplateSize());
    connect(static_cast<QPushButton*>(GetDlgItem(IDOK)), &QPushButton::clicked, this, &CAboutDlg::accept);
}
