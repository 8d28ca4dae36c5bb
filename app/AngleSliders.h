#pragma once

#include "WindowState.h"

class CGlView;
class QSlider;

// The tilt and turn sliders beside the 3-D view, kept alike with its scene.
// The turn slider stands at the view's shown turn (CGlView::ShownTurn), the
// tilt slider at the tilt (degrees, the scene's ranges). What the program writes into a slider is blocked, so that
// it never comes back as the user's move.
class CAngleSliders
{
public:
    // The ranges, at the scene's default angles.
    CAngleSliders(QSlider& tilt, QSlider& turn, CGlView& view);

    // The angles kept from last time; the view takes them.
    void Restore(const CViewAngles& angles);
    // As they are kept: the turn where its handle stands.
    CViewAngles Angles() const;

    // The user moved a slider: the view follows.
    void ApplyTurn();
    void ApplyTilt();
    // The user moved the sky in the view: the sliders follow, within their
    // ranges, and the view takes what they allow.
    void Nudge(int turnDegrees, int tiltDegrees);

    // The handle follows the program's turn without the slider taking each
    // step as its value: a value change is what a screen reader speaks, some
    // 75 times a turn. Keys and drags on the slider still set its value.
    void FollowTurn();
    // The program's turn ended: the slider takes its final value.
    void SettleTurn();

private:
    void ApplyBoth();

    QSlider& m_tilt;
    QSlider& m_turn;
    CGlView& m_view;
};
