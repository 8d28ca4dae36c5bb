#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// Typography of composed texts a person reads, in the reader's language.

// The language's quotation marks around a value echoed back: "x" in
// English, «x» in French, „x“ in German.
QString Quoted(const QString& shown);

// The columns a text takes on a terminal: combining marks and invisible
// format characters take none, East Asian wide characters two, every other
// character one, whatever its bytes or UTF-16 units.
int DisplayWidth(const QString& text);
// The text padded with blanks to `width` columns (never cut), after it or
// before it.
QString PaddedToWidth(const QString& text, int width, bool left);

// The text with a full stop doubled by a value that already ended in one
// (a Russian date's "г.", an abbreviation) made single again where it ends
// a sentence; "...", and ranges such as "0..90", stay.
QString WithSingleStops(QString text);

// The sentence with the blank beside a placeholder taken out where the
// value (values[0] for %1, values[1] for %2, ...) and the character on the
// other side of the blank are both of a script written without blanks (Han,
// Hiragana, Katakana): "%1 の月は" joins "生年月日" to its particle as
// Japanese writes it, while a Latin value ("--on の後") keeps its blank.
// The values are not put in.
QString JoinedAsTheScriptWrites(QString sentence, const QStringList& values);

// Two sentences one after the other: a space between them, none after an
// ideographic full stop ("。", "！", "？"), as Chinese and Japanese write.
QString Sentences(const QString& first, const QString& second);

// The translated sentence with its numbered placeholders filled, the lowest
// number with the first value, as QString::arg(a, b, ...) fills them; a
// whole number given in C's digits for a "%L1" is written in the locale's,
// as arg(int) writes it. In a
// sentence written from right to left each value stands inside first-strong
// isolates (U+2068 ... U+2069): a Latin name, an ISO date or a signed number
// then keeps its own order and its place in the sentence. A sentence
// written from left to right is filled byte for byte as arg fills it.
QString FilledSentence(const QString& sentence, std::initializer_list<QString> values);
