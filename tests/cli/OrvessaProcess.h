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
