#include "UserMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace {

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
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), message);
}
