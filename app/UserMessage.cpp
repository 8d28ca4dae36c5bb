#include "UserMessage.h"

#include "ArgumentParsing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The message boxes' and dialogs' button, which Qt words from its own
// catalogue: given to ours, which wins, so that it reads as the windows'
// own OK does.
[[maybe_unused]] constexpr const char* kQtButtonWords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
};

UserMessageSink& Sink()
{
    static UserMessageSink sink;
    return sink;
}

} // namespace

void SetUserMessageSink(UserMessageSink sink)
{
    Sink() = std::move(sink);
}

void ShowUserMessage(const QString& message)
{
    if (Sink()) {
        Sink()(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QuotedText(const QString& text)
{
    return QString::fromStdString(QuotedInFull(text.toStdString()));
}
