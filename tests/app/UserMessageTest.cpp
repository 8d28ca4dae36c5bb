#include "UserMessage.h"
#include "MessageRecorder.h"
#include "SkyPictureExport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A message repeating a name that holds markup (a folder or picture named
// <h1>...<img src=...>) showed a heading and loaded a local picture, and
// could push the reason off the screen: the box shows its text as text.
TEST(UserMessage, TheBoxShowsPlainText)
{
    const QString text = QStringLiteral("<h1>big</h1><img src=\"/nowhere/x.png\">");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        format = box->textFormat();
        shown = box->text();
        box->accept();
    });
    answer.start(10);
    SetUserMessageSink({});
    ShowUserMessage(text);
    SetUserMessageSink([](const QString&) {});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

// A picture name is outside text: control, bidirectional and invisible
// characters in it are shown escaped, as the command line shows them, and
// not left to reorder or hide the message; the window has room for the
// whole name, which the command line cuts after 40 characters.
TEST(UserMessage, APictureNameIsShownEscaped)
{
    // In a folder that is not there, so nothing is written.
    const QString name = QStringLiteral("orvessa-missing-folder-of-a-long-name/a\u202egnp.png");
    CMessageRecorder recorder;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    EXPECT_FALSE(SavePicture(picture, name, QStringLiteral("sky picture")));
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_FALSE(recorder.messages[0].contains(QChar(0x202e))) << recorder.messages[0].toStdString();
    // Shown as the system writes names: on Windows with a backslash, escaped
    // as every backslash in a quoted name is.
#ifdef _WIN32
    const QLatin1String shown("orvessa-missing-folder-of-a-long-name\\\\a\\u202egnp.png");
#else
    const QLatin1String shown("orvessa-missing-folder-of-a-long-name/a\\u202egnp.png");
#endif
    EXPECT_TRUE(recorder.messages[0].contains(shown)) << recorder.messages[0].toStdString();
    // Windows' own reasons end with a full stop, and so does the sentence.
    EXPECT_FALSE(recorder.messages[0].endsWith(QLatin1String(".."))) << recorder.messages[0].toStdString();
}

} // namespace
