#pragma once

class QLineEdit;

// The field reads to a screen reader as Qt's own single-line text does, with
// two faults of Qt 6.4 mended: its attribute runs are empty (a reader that
// joins them to find the text's language drops the last character: "1980"
// is read back "198"), and asking it for the sentence or word at the end of
// the text never returns, which stops the program. The whole line is one
// run without attributes, and every boundary question is answered. Its
// selection is told with the focus as Tab moves it, not apart before it.
void MakeFieldReadable(QLineEdit* edit);
