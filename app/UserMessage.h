#pragma once

#include <QString>

#include <functional>

// Every message the program shows a user goes through here: a modal warning
// box by default, or a sink that tests set to record the messages instead.
// The box shows the message as plain text: a file or folder name in it is
// never read as markup (a name with <img src=...> loaded a picture).
using UserMessageSink = std::function<void(const QString& message)>;
void SetUserMessageSink(UserMessageSink sink);
void ShowUserMessage(const QString& message);

// Outside text (a file or folder name, a value from the environment) as a
// message shows it: quoted, with control, bidirectional and invisible
// characters escaped as the command line shows them, but never cut.
QString QuotedText(const QString& text);
