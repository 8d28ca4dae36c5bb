#pragma once

// Marks an English word that a person also reads in the desktop's language.
// lupdate files the text under its context, words/ looks it up there, and
// the calculation keeps the English text (the machine output's) and needs no
// Qt. The same definition as Qt's own, so either header may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
