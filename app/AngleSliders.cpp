/*
 * Passes two angles between the sliders and the view. Restore and Nudge write both sliders under
 * signal blockers and then call ApplyBoth, so the view gets values the sliders have already
 * clamped. For the program's own turn the direction is reversed: FollowTurn, then SettleTurn at
 * the end, copy the view's shown turn to the slider.
 */
#include "AngleSliders.h"

#include "GlView.h"
#include "SkyScene.h"

#include <QSignalBlocker>
#include <QSlider>

CAngleSliders::CAngleSliders(QSlider& tilt, QSlider& turn, CGlView& view)
    : m_tilt(tilt)
    , m_turn(turn)
    , m_view(view)
{
    const QSignalBlocker turnBlocker(m_turn);
    const QSignalBlocker tiltBlocker(m_tilt);
    m_turn.setRange(CSkyScene::kMinTurn, CSkyScene::kMaxTurn);
    m_turn.setValue(0);
    m_tilt.setRange(CSkyScene::kMinTilt, CSkyScene::kMaxTilt);
    m_tilt.setValue(CSkyScene::kDefaultTilt);
}

void CAngleSliders::Restore(const CViewAngles& angles)
{
    {
        const QSignalBlocker turnBlocker(m_turn);
        const QSignalBlocker tiltBlocker(m_tilt);
        m_tilt.setValue(angles.tilt);
        m_turn.setValue(angles.turn);
    }
    ApplyBoth();
}

CViewAngles CAngleSliders::Angles() const
{
    return {m_tilt.value(), m_turn.sliderPosition()};
}

void CAngleSliders::ApplyTurn()
{
    m_view.SetShownTurn(m_turn.value());
}

void CAngleSliders::ApplyTilt()
{
    m_view.SetTilt(m_tilt.value());
}

void CAngleSliders::Nudge(int turnDegrees, int tiltDegrees)
{
    {
        const QSignalBlocker turnBlocker(m_turn);
        const QSignalBlocker tiltBlocker(m_tilt);
        // With tracking off the handle can stand away from value(), so the step starts from the
        // handle: at 10, with value() still 0, a nudge of 3 asks for 13.
        m_turn.setValue(m_turn.sliderPosition() + turnDegrees);
        m_tilt.setValue(m_tilt.value() + tiltDegrees);
    }
    ApplyBoth();
}

void CAngleSliders::FollowTurn()
{
    // Tracking has to be off before the handle moves; otherwise setSliderPosition would set the
    // value too.
    m_turn.setTracking(false);
    m_turn.setSliderPosition(m_view.ShownTurn());
}

void CAngleSliders::SettleTurn()
{
    const QSignalBlocker blocker(m_turn);
    m_turn.setTracking(true);
    m_turn.setValue(m_view.ShownTurn());
}

void CAngleSliders::ApplyBoth()
{
    ApplyTurn();
    ApplyTilt();
}
