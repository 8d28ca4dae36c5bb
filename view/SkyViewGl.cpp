#include "SkyViewGl.h"

#include "SkyScene.h"

#include <GL/gl.h>

namespace {

// Scene units that fill the view's width whatever its shape.
constexpr double kViewWidthUnits = 15.0;

} // namespace

void DrawSkyViewFrame(CSkyScene& scene)
{
    scene.Render();
    glFlush();
}

void ResizeSkyView(CSkyScene& scene, int width, int height)
{
    glViewport(0, 0, width, height);
    if (width <= 0 || height <= 0)
        return;
    const double aspect = static_cast<double>(width) / height;
    scene.SetProjection(aspect, kViewWidthUnits / aspect);
}
