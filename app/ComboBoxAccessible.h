#pragma once

class QComboBox;

// The list reads to a screen reader as Qt's own does, and says its chosen
// item as text too: Qt 6.4's list offers a reader no way to ask which of its
// items is chosen, so Orca said "Sign combo box." and no sign.
void MakeChoiceReadable(QComboBox* combo);
