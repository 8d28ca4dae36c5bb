#include "HelpLayout.h"

#include "HumanText.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLineColumns = 79; // as Qt wraps its help
// Names take their widest and a blank more, as in Qt; a longer list pushes
// no column further.
constexpr int kMostNameColumns = 50;
const QString kIndent = QStringLiteral("  ");

struct SEntry
{
    QString names;
    QString description;
};

// A line of a table: two blanks, then the option's names. Qt's wrapped lines
// start with blanks up to the description column.
bool StartsEntry(const QString& line)
{
    return line.startsWith(kIndent) && line.size() > 2 && !line.at(2).isSpace();
}

// Qt breaks a description at a blank, which it drops, or, with no blank in
// reach, in the middle of the text after exactly `room` characters.
QString Rejoined(const QString& before, const QString& piece, int room)
{
    const bool hardBreak = before.size() >= room && !before.right(room).contains(QLatin1Char(' '));
    return before + (hardBreak ? QString() : QStringLiteral(" ")) + piece;
}

// The description wrapped into lines of at most `width` columns, broken
// where Unicode's line-breaking rules allow (between ideographs, never
// before a closing mark), blanks at the breaks dropped.
QStringList Wrapped(const QString& text, int width)
{
    QStringList lines;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype lineStart = 0;
    qsizetype lastFit = -1;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (DisplayWidth(text.mid(lineStart, at - lineStart).trimmed()) > width && lastFit > lineStart) {
            lines << text.mid(lineStart, lastFit - lineStart).trimmed();
            lineStart = lastFit;
        }
        lastFit = at;
    }
    lines << text.mid(lineStart).trimmed();
    return lines;
}

// The entries of a table as Qt wrote them: every line has its description
// from the same column, the first line of an entry its names before it.
std::vector<SEntry> Entries(const QStringList& lines, qsizetype column)
{
    std::vector<SEntry> entries;
    const int room = kLineColumns - static_cast<int>(column);
    for (const QString& line : lines) {
        const QString description = line.mid(column).trimmed();
        if (StartsEntry(line))
            entries.push_back({line.left(column).trimmed(), description});
        else if (!entries.empty())
            entries.back().description = Rejoined(entries.back().description, description, room);
    }
    return entries;
}

QString Table(const std::vector<SEntry>& entries, int nameColumns)
{
    const int descriptionColumns = kLineColumns - (static_cast<int>(kIndent.size()) + nameColumns + 1);
    QString table;
    for (const SEntry& entry : entries) {
        QString names = entry.names;
        for (const QString& line : Wrapped(entry.description, descriptionColumns)) {
            table += kIndent + PaddedToWidth(names, nameColumns, true) + QLatin1Char(' ') + line + QLatin1Char('\n');
            names.clear();
        }
    }
    return table;
}

// Where Qt put the descriptions: every table shares one column, where a
// line's first run of two blanks ends (the longest names may have only one).
qsizetype DescriptionColumn(const QStringList& lines)
{
    qsizetype column = 0;
    for (const QString& line : lines) {
        qsizetype start = line.indexOf(QLatin1String("  "), 2);
        if (!line.startsWith(kIndent) || start < 0)
            continue;
        while (start < line.size() && line.at(start) == QLatin1Char(' '))
            ++start;
        if (start < line.size())
            column = std::max(column, start);
    }
    return column;
}

} // namespace

QString HelpInTerminalColumns(const QString& help)
{
    // Where every character takes one column, Qt's layout is right already.
    const QStringList lines = help.split(QLatin1Char('\n'));
    const qsizetype column = DescriptionColumn(lines);
    if (DisplayWidth(help) == help.size() || column == 0)
        return help;
    // Each run of indented lines is a table; the lines between stay.
    struct SBlock
    {
        QString line;
        std::vector<SEntry> table;
    };
    std::vector<SBlock> blocks;
    int nameColumns = 0;
    for (qsizetype i = 0; i < lines.size();) {
        QStringList tableLines;
        while (i < lines.size() && lines.at(i).startsWith(kIndent) && !lines.at(i).trimmed().isEmpty())
            tableLines << lines.at(i++);
        if (tableLines.isEmpty()) {
            blocks.push_back({lines.at(i++), {}});
            continue;
        }
        blocks.push_back({QString(), Entries(tableLines, column)});
        for (const SEntry& entry : blocks.back().table)
            nameColumns = std::max(nameColumns, std::min(kMostNameColumns, DisplayWidth(entry.names) + 1));
    }
    QString out;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b].table.empty())
            out += Table(blocks[b].table, nameColumns);
        else
            out += blocks[b].line + (b + 1 < blocks.size() ? QStringLiteral("\n") : QString());
    }
    return out;
}
