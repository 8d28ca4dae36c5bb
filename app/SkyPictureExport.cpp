#include "SkyPictureExport.h"

#include "GlView.h"
#include "PngFile.h"
#include "UserMessage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>

namespace {

QImage Frame(CGlView& view)
{
    const QImage frame = view.GrabFrame();
    if (frame.isNull())
        ShowUserMessage(QCoreApplication::translate("SkyPictureExport",
                                                    "There is no sky picture to take: the 3-D view is not shown."));
    return frame;
}

} // namespace

bool SaveSkyPicture(CGlView& view, const QString& fileName)
{
    const QImage frame = Frame(view);
    return !frame.isNull()
           && SavePicture(frame, fileName, QCoreApplication::translate("SkyPictureExport", "sky picture"));
}

bool CopySkyPicture(CGlView& view)
{
    const QImage frame = Frame(view);
    if (frame.isNull())
        return false;
    CopyPicture(frame);
    return true;
}

void AskAndSaveSkyPicture(CGlView& view, QWidget* parent)
{
    const QString fileName = AskPictureFileName(
        parent, QCoreApplication::translate("SkyPictureExport", "Save Sky Picture"), QStringLiteral("orvessa-sky"));
    if (!fileName.isEmpty())
        SaveSkyPicture(view, fileName);
}

bool SavePicture(const QImage& picture, const QString& fileName, const QString& what)
{
    QString reason;
    if (!WritePngFile(picture, fileName, reason)) {
        ShowUserMessage(QCoreApplication::translate("SkyPictureExport", "The %1 could not be saved to %2: %3.")
                            .arg(what, QuotedText(QDir::toNativeSeparators(fileName)), reason));
        return false;
    }
    return true;
}

void CopyPicture(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

QString AskPictureFileName(QWidget* parent, const QString& title, const QString& baseName)
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("%1-%2.png").arg(baseName, QDate::currentDate().toString(Qt::ISODate)));
    // The dialog adds the suffix itself, before it asks whether to replace
    // the file of that name.
    QFileDialog dialog(parent, title, suggested,
                       QCoreApplication::translate("SkyPictureExport", "PNG pictures (*.png)"));
    dialog.setObjectName(QStringLiteral("pictureFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
