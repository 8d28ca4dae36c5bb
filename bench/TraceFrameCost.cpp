// The cost of each frame of a Trace at 1280 x 800 on Mesa's software
// renderer, drawn off-screen: the scene steps one day per frame from
// 14 December 2002 with its trails full and every label showing, and each
// step, drawing and glFinish is timed. Prints the median, the 99th
// percentile and the slowest frame in milliseconds.
//   ./build-release/bench/orvessa_trace_frame_cost [FRAMES]
// Run by bench/measure.

#include "FrameHeap.h"
#include "OffscreenContext.h"
#include "SkyGlState.h"
#include "SkyPicture.h"
#include "SkyScene.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Percentile(const std::vector<double>& sorted, double fraction)
{
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

} // namespace

int main(int argc, char** argv)
{
    KeepHeapForFrames(); // as the program does at its start
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    constexpr int kWarmUp = 50; // the renderer compiles its shaders on first use
    CSkyPicture picture;
    picture.width = 1280;
    picture.height = 800;
    picture.trailDays = 200; // as many as a trail keeps
    picture.turn = 101; // toward Gemini: labels on the near side
    COffscreenContext context;
    std::string error;
    if (!context.Create(picture.width, picture.height, error)) {
        std::fprintf(stderr, "orvessa_trace_frame_cost: %s\n", error.c_str());
        return 1;
    }
    CSkyScene scene;
    scene.Populate();
    PrepareSkyPicture(scene, picture);
    InitSkyGlState();
    MakeSkyTextures(scene);
    ResizeSkyView(scene, picture.width, picture.height);

    int day = CCalendarDate(picture.on.day, picture.on.month, picture.on.year).GetDayNumber();
    std::vector<double> ms;
    for (int i = 0; i < kWarmUp + frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        scene.MoveBodies(++day);
        scene.RecordTrails();
        DrawSkyViewFrame(scene);
        glFinish(); // the frame is done only when the renderer has drawn it
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (i >= kWarmUp)
            ms.push_back(took.count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("frames %d median-ms %.2f p99-ms %.2f max-ms %.2f\n", frames, Percentile(ms, 0.5), Percentile(ms, 0.99),
                ms.back());
    return 0;
}
