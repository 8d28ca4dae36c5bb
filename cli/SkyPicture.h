#pragma once

#include "ArgumentParsing.h"

#include "SkyScene.h"

// What one picture of the sky shows.
struct CSkyPicture
{
    CDateArgument on{14, 12, 2002};
    int width = 800; // pixels
    int height = 600;
    int tilt = CSkyScene::kDefaultTilt; // as the tilt slider
    int turn = 0; // ecliptic longitude facing the viewer, degrees
    int trailDays = 120; // days of trail before the date, as a Submit walk
};

// The model part, no GL: the bodies walked through the trail days up to the
// date, the view tilted and turned.
void PrepareSkyPicture(CSkyScene& scene, const CSkyPicture& picture);

// Draws the frame into the current context's draw buffer, projected as the
// view does for its size.
void DrawSkyPicture(CSkyScene& scene, const CSkyPicture& picture);
