#pragma once

#include <QString>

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

// Two sentences one after the other: a space between them, none after an
// ideographic full stop ("。", "！", "？"), as Chinese and Japanese write.
QString Sentences(const QString& first, const QString& second);
