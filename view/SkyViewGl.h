#pragma once

class CSkyScene;

// The view's drawing as plain GL calls, free of Qt, beside the scene's own
// set-up (InitSkyGlState, MakeSkyTextures). Each needs the view's context
// current.

// One whole frame into the back buffer; the caller swaps.
void DrawSkyViewFrame(CSkyScene& scene);

// Device pixels. A view with no area keeps its last projection: its aspect
// would be 0 or infinite and put the camera at infinity.
void ResizeSkyView(CSkyScene& scene, int width, int height);
