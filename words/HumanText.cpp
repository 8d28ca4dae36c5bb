#include "HumanText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Wide and fullwidth ranges of East Asian scripts (Unicode's EastAsianWidth
// W and F), the ones a terminal draws two columns wide.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
           || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
           || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
           || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F)
           || (c >= 0x20000 && c <= 0x3FFFD);
}

int Columns(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return IsWide(c) ? 2 : 1;
    }
}

} // namespace

QString Quoted(const QString& shown)
{
    return QCoreApplication::translate("HumanText", "\"%1\"", "quotation marks around a value the user gave").arg(shown);
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += Columns(c);
    return width;
}

QString PaddedToWidth(const QString& text, int width, bool left)
{
    const QString pad(std::max(0, width - DisplayWidth(text)), QLatin1Char(' '));
    return left ? text + pad : pad + text;
}

QString WithSingleStops(QString text)
{
    // A stop after a letter ("г.", "etc.") and another ending the sentence;
    // "...", "0..90" and "a..b" stay.
    for (qsizetype at = text.indexOf(QLatin1String("..")); at >= 0; at = text.indexOf(QLatin1String(".."), at + 1)) {
        const bool afterLetter = at > 0 && text.at(at - 1).isLetter();
        const bool ends = at + 2 == text.size() || text.at(at + 2).isSpace();
        if (afterLetter && ends)
            text.remove(at, 1);
    }
    return text;
}

QString Sentences(const QString& first, const QString& second)
{
    static const QString kIdeographicStops = QStringLiteral("\u3002\uff01\uff1f");
    if (first.isEmpty() || kIdeographicStops.contains(first.back()))
        return first + second;
    return first + QLatin1Char(' ') + second;
}
