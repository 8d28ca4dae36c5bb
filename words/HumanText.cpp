/*
 * Composes and measures texts for people: it fills translated sentences, pads by terminal columns
 * and tidies stops and blanks. The functions take and return whole strings and keep no state
 * between calls. JoinedAsTheScriptWrites looks at the values but leaves the placeholders in, so it
 * has to run before FilledSentence, with the same values. WithSingleStops works on the text once
 * its values are in, since the doubled stop comes from a value.
 */
#include "HumanText.h"

#include <QCoreApplication>
#include <QLocale>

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
    // The category is tested before the width: the combining voiced sound mark U+3099 lies within
    // the wide ranges but takes no column of its own.
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: return 0;
    default: return IsWide(c) ? 2 : 1;
    }
}

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool IsAsciiDigit(QChar c)
{
    // Narrower than QChar::isDigit, which also accepts the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

struct SPlaceholder
{
    int number = 0; // 0: none
    qsizetype length = 0;
    bool localized = false; // "%L1": a number in the locale's digits
};

// The placeholder at `at`, "%1" to "%99" or "%L1" to "%L99".
SPlaceholder PlaceholderAt(const QString& text, qsizetype at)
{
    SPlaceholder found;
    if (text.at(at) != u'%')
        return found;
    // At most two digits are read: "%123" gives number 12 and length 3, and the "3" stays as text.
    // "%0" and a bare "%L" give number 0, which callers take as no placeholder.
    qsizetype digits = at + 1;
    found.localized = digits < text.size() && text.at(digits) == u'L';
    if (found.localized)
        ++digits;
    for (qsizetype i = digits; i < text.size() && i < digits + 2 && IsAsciiDigit(text.at(i)); ++i) {
        found.number = found.number * 10 + text.at(i).digitValue();
        found.length = i + 1 - at;
    }
    return found;
}

// A whole number given in C's digits, in the locale's where the translator
// asked for them, as arg(int) writes it for "%L1".
QString Localized(const QString& value)
{
    // Text that is not a whole number, such as a name or "1.5", comes back unchanged.
    bool whole = false;
    const qlonglong number = value.toLongLong(&whole);
    return whole ? QLocale().toString(number) : value;
}

} // namespace

QString FilledSentence(const QString& sentence, std::initializer_list<QString> values)
{
    // arg's rule: the placeholders' distinct numbers, lowest first, take the
    // values in order; numbers beyond the values stay as written.
    std::vector<int> numbers;
    for (qsizetype at = 0; at < sentence.size(); ++at) {
        if (const SPlaceholder placeholder = PlaceholderAt(sentence, at); placeholder.number > 0)
            numbers.push_back(placeholder.number);
    }
    // Sorted and made distinct, a number's position is the index of its value: "%3 of %1" gives 1
    // and 3, so "%1" takes values[0] and "%3" takes values[1].
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // The sentence's direction decides, not that of the values.
    const bool isolate = sentence.isRightToLeft();
    QString filled;
    filled.reserve(sentence.size() + 16 * qsizetype(values.size()));
    // The sentence is walked once and values go only to the output, so a "%1" inside a value is
    // never filled in its turn.
    for (qsizetype at = 0; at < sentence.size();) {
        const SPlaceholder placeholder = PlaceholderAt(sentence, at);
        const auto rank = std::find(numbers.begin(), numbers.end(), placeholder.number) - numbers.begin();
        if (placeholder.number == 0 || rank >= qsizetype(values.size())) {
            filled += sentence.at(at++);
            continue;
        }
        const QString& given = values.begin()[rank];
        const QString value = placeholder.localized ? Localized(given) : given;
        filled += isolate ? kFirstStrongIsolate + value + kPopDirectionalIsolate : value;
        at += placeholder.length;
    }
    return filled;
}

QString Quoted(const QString& shown)
{
    return QCoreApplication::translate("HumanText", "\"%1\"", "quotation marks around a value the user gave")
        .arg(shown);
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is measured once and not as two
    // halves.
    for (const char32_t c : text.toUcs4())
        width += Columns(c);
    return width;
}

QString PaddedToWidth(const QString& text, int width, bool left)
{
    // Two Han characters take 4 columns, so a width of 6 adds 2 blanks. A text already wider than
    // the width gets none.
    const QString pad(std::max(0, width - DisplayWidth(text)), QLatin1Char(' '));
    return left ? text + pad : pad + text;
}

QString WithSingleStops(QString text)
{
    // A stop after a letter ("г.", "etc.") and another ending the sentence;
    // "...", "0..90" and "a..b" stay.
    for (qsizetype at = text.indexOf(QLatin1String("..")); at >= 0; at = text.indexOf(QLatin1String(".."), at + 1)) {
        // In "etc..." the first pair is followed by another stop and the second pair follows a
        // stop, not a letter, so both are kept. "0..90" fails the letter test and "a..b" the test
        // for an ending.
        const bool afterLetter = at > 0 && text.at(at - 1).isLetter();
        const bool ends = at + 2 == text.size() || text.at(at + 2).isSpace();
        if (afterLetter && ends)
            text.remove(at, 1);
    }
    return text;
}

QString JoinedAsTheScriptWrites(QString sentence, const QStringList& values)
{
    const auto unspaced = [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    };
    for (qsizetype v = 0; v < values.size() && v < 9; ++v) {
        const QString& value = values.at(v);
        if (value.isEmpty())
            continue;
        // The first percent sign is literal and arg fills the "%1" after it: v = 0 gives "%1", v =
        // 1 gives "%2".
        const QString marker = QStringLiteral("%%1").arg(v + 1);
        for (qsizetype at = sentence.indexOf(marker); at >= 0; at = sentence.indexOf(marker, at + 1)) {
            const qsizetype after = at + marker.size();
            // The blank after the marker is dealt with first, as taking it out does not move the
            // marker. The value's last character counts here, its first one for the blank before.
            if (after + 1 < sentence.size() && sentence.at(after) == QLatin1Char(' ') && unspaced(value.back())
                && unspaced(sentence.at(after + 1)))
                sentence.remove(after, 1);
            if (at >= 2 && sentence.at(at - 1) == QLatin1Char(' ') && unspaced(value.front())
                && unspaced(sentence.at(at - 2))) {
                sentence.remove(at - 1, 1);
                // The marker has moved one place left; at follows it, so that the next search
                // starts just past its percent sign.
                --at;
            }
        }
    }
    return sentence;
}

QString Sentences(const QString& first, const QString& second)
{
    static const QString kIdeographicStops = QStringLiteral("\u3002\uff01\uff1f");
    // An empty first sentence is tested before back(), which needs a character, and adds no
    // leading blank.
    if (first.isEmpty() || kIdeographicStops.contains(first.back()))
        return first + second;
    return first + QLatin1Char(' ') + second;
}
