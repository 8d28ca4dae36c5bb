#include "SkyPictureExport.h"

#include "GlView.h"
#include "UserMessage.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

namespace {

QImage Frame(CGlView& view)
{
    const QImage frame = view.GrabFrame();
    if (frame.isNull())
        ShowUserMessage(QStringLiteral("There is no sky picture to take: the 3-D view is not shown."));
    return frame;
}

} // namespace

bool SaveSkyPicture(CGlView& view, const QString& fileName)
{
    const QImage frame = Frame(view);
    if (frame.isNull())
        return false;
    QImageWriter writer(fileName, "png");
    if (!writer.write(frame)) {
        ShowUserMessage(QStringLiteral("The sky picture could not be saved to \"%1\": %2.")
                            .arg(QDir::toNativeSeparators(fileName), writer.errorString()));
        return false;
    }
    return true;
}

bool CopySkyPicture(CGlView& view)
{
    const QImage frame = Frame(view);
    if (frame.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(frame);
    return true;
}

void AskAndSaveSkyPicture(CGlView& view, QWidget* parent)
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("orvessa-sky-%1.png").arg(QDate::currentDate().toString(Qt::ISODate)));
    QString fileName = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Sky Picture"), suggested,
                                                    QStringLiteral("PNG pictures (*.png)"));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".png");
    SaveSkyPicture(view, fileName);
}
