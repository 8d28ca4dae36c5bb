/*
 * Sets OpenGL's material and lights, then draws the sphere with them.
 */
#include "SunBody.h"

#include <GL/gl.h>

CSunBody::CSunBody() = default;

CSunBody::~CSunBody() = default;

void CSunBody::Draw()
{
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat glow[4] = {0.9f, 0.4f, 0.0f, 1.0f};
    const GLfloat noGlow[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, white);
    glMaterialfv(GL_FRONT, GL_EMISSION, glow);
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT1);
    glEnable(GL_LIGHT2);
    DrawSphere();
    // Material state outlasts this call: bodies drawn later without their own emission would glow
    // orange too. The light switches stay as set above.
    glMaterialfv(GL_FRONT, GL_EMISSION, noGlow);
}
