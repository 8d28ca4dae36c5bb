#include "HoroscopeReport.h"

#include "PeriodRatings.h"
#include "RatingExplanation.h"
#include "ZodiacSigns.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

std::string TrimmedLabel(int sign)
{
    std::string label = g_signLabels[sign];
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

// The constellation's name for the reading: "Gemini".
std::string ConstellationName(const CSkyScene& scene, int sign)
{
    return scene.GetConstellations().GetAt(sign)->GetName();
}

// Keys in JSON: lower-case names.
QString Key(const char* name)
{
    return QString::fromLatin1(name).toLower();
}

QJsonObject ExplainJson(const SRatingTerms& terms)
{
    QJsonObject explain;
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        QJsonObject sum{{"base", kRatingBase}, {"today", terms.today[r]}, {"birth", terms.birth[r]}};
        for (int k = 0; k < kRatedBodyCount; ++k) {
            const auto body = static_cast<ERatedBody>(k);
            if (SRatingTerms::Enters(body, rating))
                sum.insert(Key(BodyName(body)), terms.bodies[k].term);
        }
        sum.insert(QStringLiteral("sum"), terms.Sum(rating));
        explain.insert(Key(RatingName(rating)), sum);
    }
    QJsonObject bodies;
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const SBodyTerm& body = terms.bodies[k];
        const int aspect = DecidingAspect(body);
        bodies.insert(Key(BodyName(static_cast<ERatedBody>(k))),
                      QJsonObject{{"term", body.term},
                                  {"aspect", QString::fromLatin1(AspectName(aspect))},
                                  {"aspect_degrees", aspect},
                                  {"separation", body.separation},
                                  {"factor", body.factor},
                                  {"latitude_ratio", body.latitudeRatio}});
    }
    explain.insert(QStringLiteral("bodies"), bodies);
    return explain;
}

} // namespace

CHoroscopeReporter::CHoroscopeReporter(const SHoroscopeRequest& request)
    : m_request(request)
    , m_days(DaysOfPeriod(request.period, CCalendarDate(request.on.day, request.on.month, request.on.year)))
{
    m_scene.Populate();
}

std::string CHoroscopeReporter::Report(const CDateArgument& birth, bool oneLine)
{
    const CCalendarDate born(birth.day, birth.month, birth.year);
    const int sign = SignOfBirthDate(birth.day, birth.month, birth.year);
    const auto [luck, love, money] = RatePeriod(m_scene, sign, born, m_days);
    if (m_request.json)
        return Json(birth, sign, luck, love, money);

    char text[160];
    if (oneLine) {
        std::snprintf(text, sizeof text, "%s %s Luck %d Love %d Money %d\n", IsoDate(birth).c_str(),
                      TrimmedLabel(sign).c_str(), luck, love, money);
        return text;
    }
    std::snprintf(text, sizeof text, "Birth date: %s\nSky of:     %s\n", IsoDate(birth).c_str(),
                  IsoDate(m_request.on).c_str());
    std::string out = text;
    if (m_request.hasPeriod) {
        std::snprintf(text, sizeof text, "Period:     %s, %d day%s from %s to %s (the mean of each rating)\n",
                      PeriodName(m_request.period), m_days.count, m_days.count == 1 ? "" : "s",
                      IsoDate(m_days.first).c_str(), IsoDate(LastDayOf(m_days)).c_str());
        out += text;
    }
    std::snprintf(text, sizeof text, "Sign:       %s\nLuck:       %d\nLove:       %d\nMoney:      %d\n",
                  TrimmedLabel(sign).c_str(), luck, love, money);
    out += text;
    if (m_request.explain) {
        const SRatingTerms terms = ExplainDay(m_scene, sign, born, m_days.first);
        out += "\nWhy, on " + IsoDate(m_days.first) + ":\n" + ExplanationText(terms, ConstellationName(m_scene, sign));
    }
    return out;
}

std::string CHoroscopeReporter::Json(const CDateArgument& birth, int sign, int luck, int love, int money)
{
    const CCalendarDate on(m_request.on.day, m_request.on.month, m_request.on.year);
    QJsonObject o{{"birth", QString::fromStdString(IsoDate(birth))},
                  {"on", QString::fromStdString(IsoDate(on))},
                  {"day_number", on.GetDayNumber()},
                  {"sign", sign},
                  {"label", QString::fromLatin1(g_signLabels[sign])},
                  {"luck", luck},
                  {"love", love},
                  {"money", money}};
    if (m_request.hasPeriod) {
        o.insert(QStringLiteral("period"), QString::fromLatin1(PeriodName(m_request.period)));
        o.insert(QStringLiteral("days"), m_days.count);
    }
    if (m_request.explain) {
        const CCalendarDate born(birth.day, birth.month, birth.year);
        o.insert(QStringLiteral("explain"), ExplainJson(ExplainDay(m_scene, sign, born, m_days.first)));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
