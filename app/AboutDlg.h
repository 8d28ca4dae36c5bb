#pragma once

#include "DialogWindow.h"

// The About box: the program's name and version over its picture; OK closes.
class CAboutDlg : public CDialogWindow
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
