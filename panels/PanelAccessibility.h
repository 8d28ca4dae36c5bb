#pragma once

// What a screen reader gets from the painted panels: a rating bar is a
// progress bar whose value is its rating (0..100) and whose value text reads
// "64 of 100", whose description adds how the rating came about, and which is
// busy while it sweeps toward a new rating; the date strip is static text
// that reads its date line.
// Idempotent; the panels call it when they are made.
void InstallPanelAccessibility();
