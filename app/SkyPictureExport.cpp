#include "SkyPictureExport.h"

#include "GlView.h"
#include "UserMessage.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

namespace {

QImage Frame(CGlView& view)
{
    const QImage frame = view.GrabFrame();
    if (frame.isNull())
        ShowUserMessage(QCoreApplication::translate("SkyPictureExport", "There is no sky picture to take: the 3-D view is not shown."));
    return frame;
}

} // namespace

bool SaveSkyPicture(CGlView& view, const QString& fileName)
{
    const QImage frame = Frame(view);
    return !frame.isNull() && SavePicture(frame, fileName, QCoreApplication::translate("SkyPictureExport", "sky picture"));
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
    const QString fileName =
        AskPictureFileName(parent, QCoreApplication::translate("SkyPictureExport", "Save Sky Picture"), QStringLiteral("orvessa-sky"));
    if (!fileName.isEmpty())
        SaveSkyPicture(view, fileName);
}

bool SavePicture(const QImage& picture, const QString& fileName, const QString& what)
{
    QImageWriter writer(fileName, "png");
    if (!writer.write(picture)) {
        ShowUserMessage(QCoreApplication::translate("SkyPictureExport", "The %1 could not be saved to \"%2\": %3.")
                            .arg(what, QDir::toNativeSeparators(fileName), writer.errorString()));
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
    QString fileName =
        QFileDialog::getSaveFileName(parent, title, suggested, QCoreApplication::translate("SkyPictureExport", "PNG pictures (*.png)"));
    if (!fileName.isEmpty() && !fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".png");
    return fileName;
}
