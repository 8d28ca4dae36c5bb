#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// The command line run as a whole process (ORVESSA_BINARY), as over ssh:
// no display to reach, `input` on its standard input.
struct SOrvessaRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The same with the process prepared before it starts: its standard
// streams redirected to files, or its child side changed (a descriptor
// closed, a limit set) through QProcess::setChildProcessModifier.
inline SOrvessaRun RunOrvessaWith(const QStringList& arguments, const std::function<void(QProcess&)>& prepare,
                                  const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(ORVESSA_BINARY), arguments);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Text as the program writes it, from the same text with LF line ends: on
// Windows each line ends in CR LF, as the C runtime's text mode writes lines
// to a console, a pipe or a file there.
inline QByteArray AsWritten(QByteArray text)
{
#ifdef _WIN32
    text.replace("\n", "\r\n");
#endif
    return text;
}

inline SOrvessaRun RunOrvessa(const QStringList& arguments, const QByteArray& input = {})
{
    return RunOrvessaWith(arguments, {}, input);
}

// One JSON object, its parse error reported as a test failure.
inline QJsonObject ParseObject(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}
