#include "SkyReport.h"

#include "CalendarDate.h"
#include "SkyScene.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// printf into a std::string.
std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

std::string Exact(double value)
{
    return Format("%.17g", value);
}

std::string JsonTriple(const CVector3& v)
{
    return Format("[%.17g,%.17g,%.17g]", v.GetAt(0), v.GetAt(1), v.GetAt(2));
}

// Labels and names are the program's own ASCII texts: nothing to escape.
std::string JsonString(const std::string& text)
{
    return "\"" + text + "\"";
}

// The Sun has no name in the model.
std::string BodyName(const CSkyBody& body)
{
    return body.GetName().empty() ? "SUN" : body.GetName();
}

} // namespace

namespace {

std::string SkyJson(const CDateArgument& on, int dayNumber, const CSkyScene& scene)
{
    std::string out = Format("{\"on\":\"%s\",\"day_number\":%d,\"bodies\":[", IsoDate(on).c_str(), dayNumber);
    const char* separator = "";
    for (const CSkyBody* body : scene.GetBodies()) {
        out += separator;
        separator = ",";
        out += "{\"name\":" + JsonString(BodyName(*body)) + ",\"position\":" + JsonTriple(*body);
        if (body->GetParent()) {
            double lon = 0.0, lat = 0.0;
            body->GetSkyPoint().GetLonLat(lon, lat);
            out += ",\"sky_point\":" + JsonTriple(body->GetSkyPoint()) + ",\"longitude\":" + Exact(lon)
                   + ",\"latitude\":" + Exact(lat);
        }
        out += "}";
    }
    out += "],\"constellations\":[";
    int sign = 0;
    separator = "";
    for (const CConstellation* constellation : scene.GetConstellations()) {
        out += separator;
        separator = ",";
        out += Format("{\"sign\":%d,\"name\":", sign++) + JsonString(constellation->GetName())
               + ",\"centre\":" + JsonTriple(*constellation) + ",\"ring_radius\":"
               + Exact(constellation->GetRingRadius())
               + Format(",\"stars\":%d}", constellation->GetStars().GetCount());
    }
    return out + "]}\n";
}

std::string SkyText(const CDateArgument& on, int dayNumber, const CSkyScene& scene)
{
    std::string out = Format("Sky of %s (day number %d)\n\n", IsoDate(on).c_str(), dayNumber);
    out += Format("%-8s %12s %12s %12s %11s %11s\n", "Body", "x (AU)", "y (AU)", "z (AU)", "longitude",
                  "latitude");
    for (const CSkyBody* body : scene.GetBodies()) {
        out += Format("%-8s %12.6f %12.6f %12.6f", BodyName(*body).c_str(), body->GetAt(0), body->GetAt(1),
                      body->GetAt(2));
        if (body->GetParent()) {
            double lon = 0.0, lat = 0.0;
            body->GetSkyPoint().GetLonLat(lon, lat);
            out += Format(" %11.4f %11.4f", lon, lat);
        }
        out += "\n";
    }
    out += "\nLongitude and latitude: degrees, as seen from the Earth.\n\n";
    out += Format("%-4s %-12s %8s %11s %11s %8s %6s\n", "Sign", "Constellation", "radius", "longitude",
                  "latitude", "ring", "stars");
    int sign = 0;
    for (const CConstellation* constellation : scene.GetConstellations()) {
        out += Format("%-4d %-12s %8.4f %11.4f %11.4f %8.4f %6d\n", sign++, constellation->GetName().c_str(),
                      constellation->GetAt(0), constellation->GetAt(1), constellation->GetAt(2),
                      constellation->GetRingRadius(), constellation->GetStars().GetCount());
    }
    return out;
}

} // namespace

std::string SkyReport(const CDateArgument& on, bool json)
{
    const CCalendarDate date(on.day, on.month, on.year);
    CSkyScene scene;
    scene.Populate();
    scene.MoveBodies(static_cast<double>(date.GetDayNumber()));
    return json ? SkyJson(on, date.GetDayNumber(), scene) : SkyText(on, date.GetDayNumber(), scene);
}
