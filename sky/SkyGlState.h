#pragma once

class CSkyScene;

// The GL state the sky is drawn with, set once on a new context, in this
// order: depth test, clear values, quality hints, line smoothing, lighting,
// smooth shading, fill, additive blend function (blending itself stays off
// until a part enables it), back-face culling, no colour material, depth
// writes, and the default texture's parameters.
void InitSkyGlState();

// One whole frame into the current draw buffer: the view's framebuffer, or
// the off-screen surface.
void DrawSkyViewFrame(CSkyScene& scene);

// The viewport and projection for a view of this many device pixels: 15
// scene units fill its width whatever its shape. A view with no area keeps
// its last projection: its aspect would be 0 or infinite and put the camera
// at infinity.
void ResizeSkyView(CSkyScene& scene, int width, int height);

// The sky's textures, on a new context right after InitSkyGlState, under the
// names kGlowTexture (base/BitmapTexture.h) explains.
void MakeSkyTextures(CSkyScene& scene);
