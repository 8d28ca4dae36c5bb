/*
 * Draws one four-cornered textured patch on the sky, placing polar corners around the Earth in
 * Cartesian scene coordinates.
 */
#include "TexturedQuad.h"

#include <GL/gl.h>

void DrawTexturedQuad(const CTexturedCorner (&corners)[4], const CVector3& earth)
{
    glBegin(GL_QUADS);
    for (const CTexturedCorner& corner : corners) {
        // Works on a copy, so the caller's corners stay polar.
        CVector3 vertex(corner.place);
        vertex.ToCartesian();
        vertex.Add(earth);
        glTexCoord2d(corner.s, corner.t);
        glVertex3dv(vertex.Data());
    }
    glEnd();
}
