#include "HumanText.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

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

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number of the placeholder at `at` ("%1" to "%99") and its length in
// `length`; 0 where none starts there.
int PlaceholderAt(const QString& text, qsizetype at, qsizetype& length)
{
    if (text.at(at) != u'%' || at + 1 >= text.size() || !IsAsciiDigit(text.at(at + 1)))
        return 0;
    int number = text.at(at + 1).digitValue();
    length = 2;
    if (at + 2 < text.size() && IsAsciiDigit(text.at(at + 2))) {
        number = number * 10 + text.at(at + 2).digitValue();
        length = 3;
    }
    return number;
}

} // namespace

QString FilledSentence(const QString& sentence, std::initializer_list<QString> values)
{
    // arg's rule: the placeholders' distinct numbers, lowest first, take the
    // values in order; numbers beyond the values stay as written.
    std::vector<int> numbers;
    qsizetype length = 0;
    for (qsizetype at = 0; at < sentence.size(); ++at) {
        if (const int number = PlaceholderAt(sentence, at, length))
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const bool isolate = sentence.isRightToLeft();
    QString filled;
    filled.reserve(sentence.size() + 16 * qsizetype(values.size()));
    for (qsizetype at = 0; at < sentence.size();) {
        const int number = PlaceholderAt(sentence, at, length);
        const auto rank = std::find(numbers.begin(), numbers.end(), number) - numbers.begin();
        if (number == 0 || rank >= qsizetype(values.size())) {
            filled += sentence.at(at++);
            continue;
        }
        const QString& value = values.begin()[rank];
        filled += isolate ? kFirstStrongIsolate + value + kPopDirectionalIsolate : value;
        at += length;
    }
    return filled;
}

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
