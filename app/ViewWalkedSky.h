/*
 * Passes a walk's calls straight on to the 3-D view and answers StandsAt from the date of the
 * view's scene; it keeps only a reference, so the view must outlive it.
 */
#pragma once

#include "GlView.h"
#include "WalkedSky.h"

// The view's scene as the walk moves and turns it.
class CViewWalkedSky final : public CWalkedSky
{
public:
    explicit CViewWalkedSky(CGlView& view)
        : m_view(view)
    {
    }
    bool StandsAt(int dayNumber) const override { return m_view.Scene().GetDate() == dayNumber; }
    void MoveBodies(int dayNumber) override { m_view.MoveBodies(dayNumber); }
    void RecordTrails() override { m_view.RecordTrails(); }
    void ClearTrails() override { m_view.ClearTrails(); }
    void TurnToSign(int sign) override { m_view.TurnToSign(sign); }
    bool StepTurn() override { return m_view.StepTurn(); }

private:
    CGlView& m_view;
};
