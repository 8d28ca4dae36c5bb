#pragma once

#include "ArgumentParsing.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <string>

// What the sub-commands share: exit statuses, the one-line usage error, the
// --on option and the help text.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Prints "orvessa: MESSAGE" as one line on stderr and returns kExitUsage.
int UsageError(const std::string& message);

// Adds --help and --on to the parser and parses; false after an error (already
// reported into status) or after printing the help (status kExitOk).
bool ParseCommand(QCommandLineParser& parser, const char* commandName, const QStringList& arguments,
                  int& status);

QCommandLineOption OnOption();

// The --on value, or today's local date taken into the sky's years.
bool ResolveSkyDate(const QCommandLineParser& parser, CDateArgument& date, std::string& error);

// Exactly `wanted` positional arguments, else a usage error into status.
bool CheckPositionals(const QCommandLineParser& parser, qsizetype wanted, const char* name, int& status);
