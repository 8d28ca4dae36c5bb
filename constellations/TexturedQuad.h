#pragma once

#include "Vector3.h"

// A corner of a textured patch on the sky: its place as a polar triple around
// the Earth and its texture coordinate.
struct CTexturedCorner
{
    CVector3 place;
    double s;
    double t;
};

// One GL_QUADS primitive through the four corners, each turned Cartesian and
// offset by the Earth's position. Texture and blend state are the caller's.
void DrawTexturedQuad(const CTexturedCorner (&corners)[4], const CVector3& earth);
