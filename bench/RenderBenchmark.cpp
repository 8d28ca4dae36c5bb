// The cost of drawing one frame at 1280 x 800 with Mesa's software renderer,
// trails full and every label showing: a walk draws 20 of these a second.
// Run: ./build/bench/orvessa_render_bench

#include "OffscreenContext.h"
#include "SkyGlState.h"
#include "SkyPicture.h"
#include "SkyScene.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void DrawFrame1280x800(benchmark::State& state)
{
    CSkyPicture picture;
    picture.width = 1280;
    picture.height = 800;
    picture.trailDays = 200;
    picture.turn = 101; // Gemini
    COffscreenContext context;
    std::string error;
    if (!context.Create(picture.width, picture.height, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CSkyScene scene;
    scene.Populate();
    PrepareSkyPicture(scene, picture);
    InitSkyGlState();
    MakeSkyTextures(scene);
    for (auto _ : state) {
        DrawSkyPicture(scene, picture);
        glFinish(); // the frame is done only when the renderer has drawn it
    }
}
BENCHMARK(DrawFrame1280x800)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
