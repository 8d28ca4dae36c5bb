// The window's pictures saved: the name each save dialog suggests, the
// folder it opens in, and what it refuses to write to.

#include "ControlIds.h"
#include "ForecastView.h"
#include "GlView.h"
#include "GoToDateDlg.h"
#include "MainWindowFixture.h"
#include "ReadingDlg.h"
#include "SkyPictureExport.h"
#include "StoredSettings.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString kFolderKey = QStringLiteral("user/picture folder");

// A Gemini born 15 June 1980 on a clock of 15 June 2003 (not the machine's
// today), rated for tomorrow, with the sky gone to 14 December 2002.
class PictureSaveTest : public CMainWindowFixture
{
protected:
    void SetUp() override
    {
        CMainWindowFixture::SetUp();
        Open(QDate(2003, 6, 15), 15, 6, 1980);
        FinishWalk();
        QTest::mouseClick(Item<QRadioButton>(IDC_TOMORROW), Qt::LeftButton, {}, QPoint(6, 6));
        m_window->OnGoToDate();
        m_window->GoToDateView()->DateEdit()->setDate(QDate(2002, 12, 14));
        m_window->GoToDateView()->accept();
        FinishWalk();
    }
    void TearDown() override
    {
        StoredSettings().remove(kFolderKey);
        CMainWindowFixture::TearDown();
    }

    // The save dialog that `open` shows: the file it suggests, after which
    // it is accepted with `chosen`.
    static QString Suggested(const std::function<void()>& open, const QString& chosen)
    {
        QString suggested;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            suggested = dialog->selectedFiles().value(0);
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        open();
        return suggested;
    }

    static QPushButton* SaveButton(QWidget* window)
    {
        for (auto* button : window->findChildren<QPushButton*>()) {
            if (button->text() == "&Save Picture...")
                return button;
        }
        ADD_FAILURE() << "no Save Picture button";
        return nullptr;
    }
};

// Each save dialog suggests a name after the day its picture shows: the
// sky's day, the reading's, the forecast's first. It opens in the folder
// saved to last, kept in the settings from an earlier start and then from
// each save.
TEST_F(PictureSaveTest, SaveDialogsNameTheDayShownInTheLastFolder)
{
    QTemporaryDir dir;
    const QString earlier = dir.filePath("earlier start");
    ASSERT_TRUE(QDir().mkpath(earlier));
    StoredSettings().setValue(kFolderKey, earlier);
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void()> open;
        const char* file;
    } cases[] = {
        {"sky", [this] { AskAndSaveSkyPicture(*m_window->View(), m_window.get()); }, "orvessa-sky-2002-12-14.png"},
        {"wheel", [this] { m_window->OnReading(); SaveButton(m_window->ReadingView())->click(); },
         "orvessa-wheel-2003-06-16.png"},
        {"chart", [this] { m_window->OnForecast(); SaveButton(m_window->ForecastView())->click(); },
         "orvessa-forecast-2003-06-15.png"},
    };
    // clang-format on
    QString folder = earlier;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString next = dir.filePath(c.name);
        ASSERT_TRUE(QDir().mkpath(next));
        const QString suggested = Suggested(c.open, QDir(next).filePath("picture.png"));
        EXPECT_EQ(suggested.toStdString(), QDir(folder).filePath(c.file).toStdString());
        EXPECT_EQ(StoredSettings().value(kFolderKey).toString().toStdString(), next.toStdString());
        folder = next;
    }
}

// A folder saved to once is written once, with nothing else changed; a
// folder since removed gives way to the home folder.
TEST_F(PictureSaveTest, TheFolderIsStoredOnlyWhenItChanges)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    RememberPictureFolder(folder);
#ifdef _WIN32
    RememberPictureFolder(folder); // the registry: no file to be written again
#else
    const QString file = StoredSettings().fileName();
    struct stat before = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    RememberPictureFolder(folder);
    struct stat after = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // not written again
#endif
    EXPECT_EQ(PictureFolder().toStdString(), folder.toStdString());
    EXPECT_EQ(StoredSettings().value(QStringLiteral("user/start year")).toInt(), 1980);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(PictureFolder().toStdString(), QDir::homePath().toStdString());
}

#ifndef _WIN32
// A named pipe (with a reader that never reads, and room for the whole
// picture) is refused with a message, and nothing is written into it: a
// write there would hold the window until the reader read.
TEST_F(PictureSaveTest, OnlyARegularFileIsWritten)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 1 << 20);
    m_window->OnReading();
    m_window->OnForecast();
    QImage sky(64, 48, QImage::Format_RGB32);
    sky.fill(Qt::darkBlue);
    // clang-format off
    const struct
    {
        const char* name;
        std::function<bool()> save;
        const char* what;
    } cases[] = {
        {"sky", [&] { return SavePicture(sky, fifo, "sky picture"); }, "The sky picture"},
        {"wheel", [&] { return m_window->ReadingView()->SavePicture(fifo); }, "The reading wheel"},
        {"chart", [&] { return m_window->ForecastView()->SavePicture(fifo); }, "The forecast chart"},
    };
    // clang-format on
    QStringList& messages = m_messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        EXPECT_FALSE(c.save());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(c.what)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("not a regular file")) << messages[0].toStdString();
        char byte = 0;
        EXPECT_LE(::read(reader, &byte, 1), 0); // nothing was written
    }
    ::close(reader);
}
#endif

} // namespace
