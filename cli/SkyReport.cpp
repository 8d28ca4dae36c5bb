#include "SkyReport.h"

#include "CalendarDate.h"
#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "SkyScene.h"
#include "SkyWords.h"
#include "TextFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// 17 significant digits with a decimal point whatever the locale: printf's
// %g takes the desktop's decimal mark, which would split a JSON number.
std::string Exact(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    return std::string(text, result.ptr);
}

std::string JsonTriple(const CVector3& v)
{
    return "[" + Exact(v.GetAt(0)) + "," + Exact(v.GetAt(1)) + "," + Exact(v.GetAt(2)) + "]";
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
    std::string out = FormatText("{\"on\":\"%s\",\"day_number\":%d,\"bodies\":[", IsoDate(CalendarDateOf(on)).c_str(), dayNumber);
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
        out += FormatText("{\"sign\":%d,\"name\":", sign++) + JsonString(constellation->GetName()) + ",\"centre\":"
               + JsonTriple(*constellation) + ",\"ring_radius\":" + Exact(constellation->GetRingRadius())
               + FormatText(",\"stars\":%d}", constellation->GetStars().GetCount());
    }
    return out + "]}\n";
}

// The words of the table in the desktop's language.
std::string Word(const char* text)
{
    return QCoreApplication::translate("CommandLine", text).toStdString();
}

// Columns on a terminal, not bytes or UTF-16 units.
int Letters(const std::string& text)
{
    return DisplayWidth(QString::fromStdString(text));
}

// printf pads by bytes: a heading of UTF-8 letters is padded by the columns
// it takes here.
std::string Padded(const std::string& text, int width, bool left = false)
{
    return PaddedToWidth(QString::fromStdString(text), width, left).toStdString();
}

// A figure of the table as a person reads it, in the locale's digits and
// decimal mark like every other number beside the language's words, padded
// to its column by the columns it takes (Arabic's minus sign carries a mark
// that takes none).
std::string Figure(const char* format, double value, int width)
{
    return PaddedToWidth(ReadingFixed(format, value), width, false).toStdString();
}

std::string Figure(int value, int width, bool left = false)
{
    return PaddedToWidth(ReadingNumber(value), width, left).toStdString();
}

struct SColumn
{
    const char* heading;
    int width; // of the cells, in a terminal's columns
    bool left;
};

// A column is as wide as its cells or its heading, the English one or the
// language's, whichever is widest ("Constellation" is wider than the Latin
// names under it), and its cells take all of that width: a left-aligned
// column starts, a right-aligned one ends, where its heading does, in every
// language. Returns the heading line; widths gets the columns' widths.
template <std::size_t N>
std::string Headings(const SColumn (&columns)[N], int (&widths)[N])
{
    std::string line;
    for (std::size_t i = 0; i < N; ++i) {
        const SColumn& column = columns[i];
        const std::string heading = Word(column.heading);
        widths[i] = std::max({column.width, Letters(column.heading), Letters(heading)});
        line += (i ? " " : "") + Padded(heading, widths[i], column.left);
    }
    return line + "\n";
}

std::string BodyTable(const CSkyScene& scene)
{
    static const SColumn columns[] = {{QT_TRANSLATE_NOOP("CommandLine", "Body"), 8, true},
                                      {QT_TRANSLATE_NOOP("CommandLine", "x (AU)"), 12, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "y (AU)"), 12, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "z (AU)"), 12, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "longitude"), 11, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "latitude"), 11, false}};
    int w[std::size(columns)] = {};
    std::string out = Headings(columns, w);
    int index = 0;
    for (const CSkyBody* body : scene.GetBodies()) {
        const std::string name = TranslatedSkyBodyName(index++).toStdString();
        out += Padded(name, w[0], true);
        for (int axis = 0; axis < 3; ++axis)
            out += " " + Figure("%.6f", body->GetAt(axis), w[1 + axis]);
        if (body->GetParent()) {
            double lon = 0.0, lat = 0.0;
            body->GetSkyPoint().GetLonLat(lon, lat);
            out += " " + Figure("%.4f", lon, w[4]) + " " + Figure("%.4f", lat, w[5]);
        }
        out += "\n";
    }
    return out;
}

std::string ConstellationTable(const CSkyScene& scene)
{
    static const SColumn columns[] = {{QT_TRANSLATE_NOOP("CommandLine", "Sign"), 4, true},
                                      {QT_TRANSLATE_NOOP("CommandLine", "Constellation"), 12, true},
                                      {QT_TRANSLATE_NOOP("CommandLine", "radius"), 8, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "longitude"), 11, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "latitude"), 11, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "ring"), 8, false},
                                      {QT_TRANSLATE_NOOP("CommandLine", "stars"), 6, false}};
    int w[std::size(columns)] = {};
    std::string out = Headings(columns, w);
    int sign = 0;
    for (const CConstellation* constellation : scene.GetConstellations()) {
        out += Figure(sign++, w[0], true) + " " + Padded(constellation->GetName(), w[1], true);
        for (int axis = 0; axis < 3; ++axis)
            out += " " + Figure("%.4f", constellation->GetAt(axis), w[2 + axis]);
        out += " " + Figure("%.4f", constellation->GetRingRadius(), w[5]) + " "
               + Figure(constellation->GetStars().GetCount(), w[6]) + "\n";
    }
    return out;
}

std::string SkyText(const CDateArgument& on, int dayNumber, const CSkyScene& scene)
{
    return FilledSentence(QCoreApplication::translate("CommandLine", "Sky of %1 (day number %2)\n\n"),
                          {IsoDateText(CalendarDateOf(on)), ReadingNumber(dayNumber)})
               .toStdString()
           + BodyTable(scene)
           + Word(QT_TRANSLATE_NOOP("CommandLine", "\nLongitude and latitude: degrees, as seen from the Earth.\n\n"))
           + ConstellationTable(scene);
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
