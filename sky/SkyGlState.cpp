/*
 * Connects the sky scene to an OpenGL context. InitSkyGlState and then MakeSkyTextures prepare a
 * new context, ResizeSkyView fits the scene to the view, and DrawSkyViewFrame draws it. Each needs
 * that context to be current.
 */
#include "SkyGlState.h"

#include "BitmapTexture.h"
#include "SkyScene.h"

#include <GL/gl.h>

void InitSkyGlState()
{
    glEnable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT, GL_FILL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_COLOR_MATERIAL);
    // Clearing the depth buffer obeys this mask, so with it off a frame would keep the old depths.
    glDepthMask(GL_TRUE);
    // No texture is bound yet: these reach the default texture only, and
    // every texture made later keeps GL's mipmapped defaults.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void DrawSkyViewFrame(CSkyScene& scene)
{
    scene.Render();
    // Submits the queued commands without waiting for them to finish, and swaps no buffers.
    glFlush();
}

void ResizeSkyView(CSkyScene& scene, int width, int height)
{
    constexpr double kViewWidthUnits = 15.0;
    glViewport(0, 0, width, height);
    if (width <= 0 || height <= 0)
        return;
    const double aspect = static_cast<double>(width) / height;
    // A view of 800 by 400 has aspect 2 and extent 7.5.
    scene.SetProjection(aspect, kViewWidthUnits / aspect);
}

void MakeSkyTextures(CSkyScene& scene)
{
    LoadBitmapTexture(kGlowBitmap, kGlowTexture);
    scene.MakeTextures();
}
