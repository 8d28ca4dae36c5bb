#include "AboutDlg.h"

#include "ControlIds.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CDialogWindow(AboutDialogTemplate(), parent)
{
    setFixedSize(TemplateSize());
    connect(GetDlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &CAboutDlg::accept);
}
