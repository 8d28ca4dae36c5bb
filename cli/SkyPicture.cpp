#include "SkyPicture.h"

#include "CalendarDate.h"
#include "SkyGlState.h"
#include "SkyScene.h"

void PrepareSkyPicture(CSkyScene& scene, const CSkyPicture& picture)
{
    const int day = CalendarDateOf(picture.on).GetDayNumber();
    scene.ClearTrails();
    // As a walk: one trail point per day shown, the date itself last.
    for (int d = day - picture.trailDays + 1; d <= day; ++d) {
        scene.MoveBodies(d);
        scene.RecordTrails();
    }
    scene.MoveBodies(day);
    scene.SetTilt(picture.tilt);
    scene.SetTurn(picture.turn);
}

void DrawSkyPicture(CSkyScene& scene, const CSkyPicture& picture)
{
    ResizeSkyView(scene, picture.width, picture.height);
    DrawSkyViewFrame(scene);
}
