#pragma once

#include <span>

// The windows' controls as a table: kind, id, text, position and size in
// dialog units, style. Dialog units are those of the windows' 8-point dialog
// font: a quarter of its average character width across, an eighth of its
// height down.

enum class ControlKind {
    ComboBox,
    RadioButton,
    Picture,
    GroupBox,
    Static,
    Trackbar,
    PushButton,
    Edit,
};

namespace ControlStyle {
enum : unsigned {
    None = 0,
    RightAligned = 1u << 1,
    TabStop = 1u << 2,
    Sunken = 1u << 3,
    Border = 1u << 4,
    Vertical = 1u << 5, // trackbar
    DefaultButton = 1u << 7,
    BlackFrame = 1u << 8,
    NoPrefix = 1u << 9,
};
}

constexpr int kNoId = -1;

struct CControlTemplate
{
    int id; // kNoId for controls nothing refers to
    ControlKind kind;
    const char* text;
    int bitmap; // picture resource, 0 for none
    int x, y, w, h; // dialog units
    unsigned style;
};

struct CDialogTemplate
{
    int id;
    const char* caption;
    int w, h; // dialog units
    std::span<const CControlTemplate> controls; // also the stacking order
    // The ids Tab visits, in order; empty: the focusable controls in table order.
    std::span<const int> tabOrder;
};

const CDialogTemplate& AboutDialogTemplate(); // 100
const CDialogTemplate& MainDialogTemplate(); // 102

// Dialog units to pixels for the dialog font's 6 x 13-pixel base units.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
