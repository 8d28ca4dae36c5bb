/*
 * Fills the dialog built from its template: the version sentence goes into the label, the picture
 * gets words for a screen reader, and the size is fixed to the template's.
 */
#include "AboutDlg.h"

#include "ControlIds.h"
#include "HumanText.h"
#include "OrvessaVersion.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CDialogWindow(AboutDialogTemplate(), parent)
{
    GetDlgItem<QLabel>(IDC_ABOUT_VERSION)
        ->setText(FilledSentence(tr("Orvessa Version %1"), {QStringLiteral(ORVESSA_VERSION)}));
    GetDlgItem(IDC_ABOUT_PICTURE)
        ->setAccessibleName(tr("The name Orvessa in green capitals over the Twins on an orange-brown glow"));
    setFixedSize(TemplateSize());
    connect(GetDlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &CAboutDlg::accept);
}
