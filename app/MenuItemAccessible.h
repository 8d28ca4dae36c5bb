#pragma once

class QAction;

// The command reads to a screen reader as Qt's own menu item does, and gives
// its keys in the form readers speak, "mnemonic;sequence;shortcut" as shown
// on the screen ("F;;Ctrl+F"): Qt 6.4 gives only the shortcut,
// which Orca takes for the sequence and never says. The item reads in
// whichever menu it shows, however often that menu is made anew.
void MakeMenuItemReadable(QAction* action);
