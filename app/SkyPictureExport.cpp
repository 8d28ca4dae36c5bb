/*
 * Grabs the 3-D view's current frame for the clipboard or a PNG file, and serves other pictures
 * with the same saving, copying and file dialog. A save by dialog asks for the name, then takes
 * the frame, then writes it; a null frame or a failed write ends in a user message and false. The
 * folder last accepted in the dialog is kept both in a static string and in the settings, and the
 * next dialog starts from it.
 */
#include "SkyPictureExport.h"

#include "GlView.h"
#include "HumanText.h"
#include "PngFile.h"
#include "UserMessage.h"
#include "UserSettings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace {

const QString kPictureFolderKey = QStringLiteral("user/picture folder");

// This session's folder, kept even when the settings cannot be.
QString& SessionPictureFolder()
{
    // Returned by reference, so one function serves both to read the folder and to assign it.
    static QString folder;
    return folder;
}

QString StoredPictureFolder()
{
    const auto settings = OpenSettings();
    // Settings that cannot be opened read as an empty folder, which PictureFolder passes over.
    return settings ? settings->value(kPictureFolderKey).toString() : QString();
}

// A missing file, or a regular one (also through a link). Anything else
// there (a FIFO, a device, a socket, a folder) is refused.
bool IsRegularOrNew(const QString& fileName)
{
    const QFileInfo info(fileName);
    // exists() follows links, so a link to nothing counts as new.
    return !info.exists() || info.isFile();
}

QImage Frame(CGlView& view)
{
    const QImage frame = view.GrabFrame();
    // The user is told here, so callers only pass the failure on and must not report it again.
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
    // The day for the name is read before the dialog opens, the frame only after it closes.
    const QString fileName = AskPictureFileName(parent,
                                                QCoreApplication::translate("SkyPictureExport", "Save Sky Picture"),
                                                QStringLiteral("orvessa-sky"), view.ShownDay());
    if (!fileName.isEmpty())
        SaveSkyPicture(view, fileName);
}

bool SavePicture(const QImage& picture, const QString& fileName, const QString& what)
{
    QString reason;
    if (!IsRegularOrNew(fileName))
        reason = QCoreApplication::translate("SkyPictureExport", "It is not a regular file");
    // A reason set above skips the write, so a refused file is never opened; otherwise the reason
    // shown is the one WritePngFile leaves.
    if (!reason.isEmpty() || !WritePngFile(picture, fileName, reason)) {
        ShowUserMessage(
            FilledSentence(QCoreApplication::translate("SkyPictureExport", "The %1 could not be saved to %2: %3."),
                           {what, QuotedText(QDir::toNativeSeparators(fileName)), reason}));
        return false;
    }
    return true;
}

void CopyPicture(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

QString AskPictureFileName(QWidget* parent, const QString& title, const QString& baseName, const QDate& day)
{
    // An invalid day falls back to today; 18 December 2024 with the base name "sky" suggests
    // "sky-2024-12-18.png".
    const QDate named = day.isValid() ? day : QDate::currentDate();
    const QString suggested =
        QDir(PictureFolder()).filePath(QStringLiteral("%1-%2.png").arg(baseName, named.toString(Qt::ISODate)));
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
    const QString fileName = dialog.selectedFiles().value(0);
    // Remembered on acceptance, before anything is written, so a save that then fails still moves
    // the folder.
    if (!fileName.isEmpty())
        RememberPictureFolder(QFileInfo(fileName).absolutePath());
    return fileName;
}

// The stored folder first: another window may have saved since this one
// last did.
QString PictureFolder()
{
    for (const QString& folder : {StoredPictureFolder(), SessionPictureFolder()}) {
        // A folder deleted or unmounted since is passed over here but stays remembered, so it
        // serves again once it is back.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

// Written only when it changed, and only that value.
void RememberPictureFolder(const QString& folder)
{
    SessionPictureFolder() = folder;
    if (StoredPictureFolder() != folder)
        UpdateSettings([&folder](QSettings& settings) { settings.setValue(kPictureFolderKey, folder); });
}
