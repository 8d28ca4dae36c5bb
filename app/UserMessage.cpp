#include "UserMessage.h"

#include "ArgumentParsing.h"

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
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QuotedText(const QString& text)
{
    return QString::fromStdString(QuotedInFull(text.toStdString()));
}
