#pragma once

#include <QString>

#include <functional>

// Every message the program shows a user goes through here: a modal warning
// box by default, or a sink that tests set to record the messages instead.
using UserMessageSink = std::function<void(const QString& message)>;
void SetUserMessageSink(UserMessageSink sink);
void ShowUserMessage(const QString& message);
