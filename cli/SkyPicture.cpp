#include "SkyPicture.h"

#include "CalendarDate.h"
#include "SkyGlState.h"
#include "SkyScene.h"

void PrepareSkyPicture(CSkyScene& scene, const CSkyPicture& picture)
{
    const int day = CCalendarDate(picture.on.day, picture.on.month, picture.on.year).GetDayNumber();
    scene.ClearTrails();
    // As a walk: one trail point per day shown, the date itself last.
    for (int d = day - picture.trailDays + 1; d <= day; ++d)
        scene.SetDate(d);
    if (picture.trailDays == 0) {
        scene.SetDate(day);
        scene.ClearTrails();
    }
    scene.m_tilt = picture.tilt;
    scene.m_turn = picture.turn;
}

void DrawSkyPicture(CSkyScene& scene, const CSkyPicture& picture)
{
    ResizeSkyView(scene, picture.width, picture.height);
    DrawSkyViewFrame(scene);
}
