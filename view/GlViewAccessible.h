#pragma once

class CGlView;

// What a screen reader gets from the 3-D view: a picture named "Sky" with
// where it faces, its turn and tilt (CGlView::ReaderName), that takes the
// keyboard, whose description (CGlView::Description) is read when the
// reader asks for it. The view calls it when it is made.
void MakeViewReadable(CGlView* view);
