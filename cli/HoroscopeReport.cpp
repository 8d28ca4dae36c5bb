#include "HoroscopeReport.h"

#include "RatingExplanation.h"
#include "ZodiacSigns.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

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
    m_sky.Populate();
}

std::string CHoroscopeReporter::Report(const CDateArgument& birth, bool oneLine)
{
    const SReading reading = ReadBirthDate(m_sky, CCalendarDate(birth.day, birth.month, birth.year), m_days);
    if (m_request.json)
        return Json(reading);
    const std::string sign = SignName(reading.sign);
    const auto [luck, love, money] = reading.ratings;

    char text[160];
    if (oneLine) {
        std::snprintf(text, sizeof text, "%s %s Luck %d Love %d Money %d\n", IsoDate(birth).c_str(),
                      sign.c_str(), luck, love, money);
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
                  sign.c_str(), luck, love, money);
    out += text;
    if (m_request.explain)
        out += "\nWhy, on " + IsoDate(m_days.first) + ":\n" + ExplanationText(reading.terms, reading.constellation);
    return out;
}

std::string CHoroscopeReporter::Json(const SReading& reading)
{
    const CCalendarDate on(m_request.on.day, m_request.on.month, m_request.on.year);
    QJsonObject o{{"birth", QString::fromStdString(IsoDate(reading.birth))},
                  {"on", QString::fromStdString(IsoDate(on))},
                  {"day_number", on.GetDayNumber()},
                  {"sign", reading.sign},
                  {"label", QString::fromLatin1(g_signLabels[reading.sign])},
                  {"luck", reading.ratings.luck},
                  {"love", reading.ratings.love},
                  {"money", reading.ratings.money}};
    if (m_request.hasPeriod) {
        o.insert(QStringLiteral("period"), QString::fromLatin1(PeriodName(m_request.period)));
        o.insert(QStringLiteral("days"), m_days.count);
    }
    if (m_request.explain)
        o.insert(QStringLiteral("explain"), ExplainJson(reading.terms));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
