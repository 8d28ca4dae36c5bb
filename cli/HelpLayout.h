#pragma once

#include <QString>

// Qt's --help lays out its option table by counting UTF-16 units, but a
// terminal gives an ideograph two columns: translated value names (<日付>)
// push their descriptions out of line, and wrapped lines run past the edge.
// Returns the same help with every table (options, arguments) laid out again
// by terminal columns: names padded to one column, descriptions wrapped
// within Qt's 79 columns where the language allows a line to break.
QString HelpInTerminalColumns(const QString& help);
