#pragma once

class CDialogWindow;

// The main window's words for a screen reader, where the controls' own texts
// do not say enough: the birth-date fields by name with their ranges, the
// captions as their fields' labels, the sign list, the sliders with their
// units, the legend with its colours, the trace date as one date; the rating
// icons are left out as decoration (the bars beside them carry the words).
void MakeMainWindowReadable(CDialogWindow& window);
