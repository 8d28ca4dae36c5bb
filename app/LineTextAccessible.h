#pragma once

class QPlainTextEdit;

// Read-only words made of short lines (a sentence or a heading each), read
// and stepped through by those lines: Up and Down move the caret to the
// start of the line before or after (Shift selecting as it goes), and a
// screen reader is given each line whole, never the pieces the window wraps
// it into at its present width (a date cut in two: "...18 December" /
// "2026: Luck 17..."). A line is also the text's sentence: a sentence
// finder would cut one at every abbreviating stop ("18. Dezember").
void MakeReadByItsLines(QPlainTextEdit* edit);
