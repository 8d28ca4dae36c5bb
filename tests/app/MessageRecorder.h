#pragma once

#include "UserMessage.h"

#include <QStringList>

// Records every message shown to the user while it lives, and silences them
// again when it goes, also when a failed ASSERT leaves its test early: no
// sink outlives the list it writes into.
struct CMessageRecorder
{
    CMessageRecorder()
    {
        SetUserMessageSink([this](const QString& message) { messages << message; });
    }
    ~CMessageRecorder()
    {
        SetUserMessageSink([](const QString&) {});
    }
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    QStringList messages;
};
