#pragma once

// Window, control, picture and command ids. The pictures are the files of
// res/ of the same number.

// Windows' headers define IDOK, as this same 1.
#ifndef IDOK
constexpr int IDOK = 1;
#endif
constexpr int IDD_ABOUT = 100;
constexpr int IDD_MAIN = 102;
constexpr int IDM_ABOUT = 16; // the About command

constexpr int IDC_DATE_PANEL = 1002;
constexpr int IDC_SIGN = 1004;
constexpr int IDC_TODAY = 1005;
constexpr int IDC_THIS_WEEK = 1006;
constexpr int IDC_THIS_MONTH = 1007;
constexpr int IDC_LUCK_BAR = 1008;
constexpr int IDC_LOVE_BAR = 1009;
constexpr int IDC_MONEY_BAR = 1010;
constexpr int IDC_TOMORROW = 1017;
constexpr int IDC_VIEW = 1018;
constexpr int IDC_TURN_SLIDER = 1022;
constexpr int IDC_TILT_SLIDER = 1027;
constexpr int IDC_TRACE = 1037;
constexpr int IDC_MONTH_LABEL = 1040;
constexpr int IDC_DAY_LABEL = 1041;
constexpr int IDC_YEAR_LABEL = 1042;
constexpr int IDC_BIRTH_MONTH = 1046;
constexpr int IDC_BIRTH_DAY = 1047;
constexpr int IDC_BIRTH_YEAR = 1048;
constexpr int IDC_SUBMIT = 1049;
constexpr int IDC_FORECAST = 1050;
constexpr int IDC_SKY_AT_BIRTH = 1051;
constexpr int IDC_ABOUT_VERSION = 1052;
// Captions and pictures that only a screen reader's words refer to.
constexpr int IDC_TRACE_CAPTION = 1060;
constexpr int IDC_MONTH_CAPTION = 1061;
constexpr int IDC_DAY_CAPTION = 1062;
constexpr int IDC_YEAR_CAPTION = 1063;
constexpr int IDC_LUCK_ICON = 1064;
constexpr int IDC_LOVE_ICON = 1065;
constexpr int IDC_MONEY_ICON = 1066;
constexpr int IDC_PLANET_LEGEND = 1067;
constexpr int IDC_ABOUT_PICTURE = 1068;

constexpr int IDB_MONEY_ICON = 142;
constexpr int IDB_LOVE_ICON = 143;
constexpr int IDB_LUCK_ICON = 144;
constexpr int IDB_PLANET_LEGEND = 165;
constexpr int IDI_PROGRAM = 173;
constexpr int IDB_ABOUT_PICTURE = 176;
