#pragma once

class CDatePanel;
class CRatingBar;

// What a screen reader gets from the painted panels: a rating bar is a
// progress bar whose value is its rating (0..100) and whose value text reads
// "64 of 100", whose description adds how the rating came about, and which is
// busy while it sweeps toward a new rating; the date strip is static text
// that reads its date line. The panels call these when they are made.
void MakePanelReadable(CRatingBar* bar);
void MakePanelReadable(CDatePanel* panel);
