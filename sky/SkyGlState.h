#pragma once

class CSkyScene;

// The GL state the sky is drawn with, set once on a new context, in this
// order: depth test, clear values, quality hints, line smoothing, lighting,
// smooth shading, fill, additive blend function (blending itself stays off
// until a part enables it), back-face culling, no colour material, depth
// writes, and the default texture's parameters.
void InitSkyGlState();

// One whole frame into the back buffer; the caller swaps.
void DrawSkyViewFrame(CSkyScene& scene);

// The viewport and projection for a view of this many device pixels: 15
// scene units fill its width whatever its shape. A view with no area keeps
// its last projection: its aspect would be 0 or infinite and put the camera
// at infinity.
void ResizeSkyView(CSkyScene& scene, int width, int height);

// The textures, on a new context right after InitSkyGlState: the star glow
// first, so it is texture 1, then the scene's sign pictures (2..13).
void MakeSkyTextures(CSkyScene& scene);
