#pragma once

// A forecast chart's size when none is asked for, logical pixels: the
// window's chart as it opens and the command line's picture. The chart's
// lettering and margins are sized for it and scale with any other size.
// Plain numbers, so that the text commands name the default without Qt GUI.
constexpr int kDefaultChartWidth = 800;
constexpr int kDefaultChartHeight = 400;
