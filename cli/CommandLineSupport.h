#pragma once

#include "ArgumentParsing.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>

// What the sub-commands share: exit statuses, the one-line usage error, the
// --on option and the help text.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Prints "orvessa: MESSAGE" as one line on stderr and returns kExitUsage.
int UsageError(const std::string& message);
// The same for a message that echoes an argument: format is one whole
// sentence with %1 where the argument stands, quoted by QuotedArgument.
int UsageError(const char* format, std::string_view argument);

// Ends a command's output: when it did not all reach standard output (a
// full disk, a closed descriptor), says so in one line and returns
// kExitFailed, else returns status.
int FinishStandardOutput(int status);

// A command that ran out of memory: one line on stderr, kExitFailed.
int ReportOutOfMemory();

// A picture asked of a process that draws none (the text commands' own): one
// line on stderr, kExitFailed.
int ReportNoPictureDrawing();

// Adds --help and --on to the parser and parses; false after an error (already
// reported into status) or after printing the help (status kExitOk).
bool ParseCommand(QCommandLineParser& parser, const char* commandName, const QStringList& arguments, int& status);

QCommandLineOption OnOption();

// The --on value, or today's local date taken into the sky's years.
bool ResolveSkyDate(const QCommandLineParser& parser, CDateArgument& date, std::string& error);

// Exactly `wanted` positional arguments, else a usage error into status.
bool CheckPositionals(const QCommandLineParser& parser, qsizetype wanted, const char* name, int& status);

// The picture a command draws besides its report: --OPTION FILE.png and
// --size WxH.
struct SPictureRequest
{
    QString file; // empty: no picture
    QSize size; // pixels
};

// A command's picture option and the command's own words for its errors.
struct SPictureOption
{
    QString name; // "chart" for --chart
    QSize defaultSize; // pixels
    int maxSide; // pixels
    QString sizeAlone; // --size given without the picture
    QString emptyFile; // the picture given an empty file name
    QString refused; // not empty: why this request can have no picture
};

// Reads the picture option and --size; the size is checked before anything is
// read or written.
bool ReadPictureRequest(const QCommandLineParser& parser, const SPictureOption& option, SPictureRequest& picture,
                        std::string& error);
