#include "HoroscopeReport.h"

#include "RatingExplanation.h"
#include "ZodiacSigns.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// The sign as a person reads it: "GEMINI", "ZWILLINGE".
QString TrimmedLabel(int sign)
{
    return QCoreApplication::translate("ZodiacSigns", g_signLabels[sign]).trimmed();
}

QString Iso(const CDateArgument& date)
{
    return QString::fromStdString(IsoDate(date));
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
    m_sky.Populate();
}

SReading CHoroscopeReporter::Read(const CDateArgument& birth)
{
    return ReadBirthDate(m_sky, CCalendarDate(birth.day, birth.month, birth.year), m_days);
}

std::string CHoroscopeReporter::Report(const CDateArgument& birth, bool oneLine)
{
    const SReading reading = Read(birth);
    if (m_request.json)
        return Json(reading);
    const auto [luck, love, money] = reading.ratings;

    if (oneLine) {
        return QCoreApplication::translate("CommandLine", "%1 %2 Luck %3 Love %4 Money %5\n")
            .arg(Iso(birth), TrimmedLabel(reading.sign))
            .arg(luck)
            .arg(love)
            .arg(money)
            .toStdString();
    }
    QString out = QCoreApplication::translate("CommandLine", "Birth date: %1\nSky of:     %2\n")
                      .arg(Iso(birth), Iso(m_request.on));
    if (m_request.hasPeriod) {
        const QString from = QString::fromStdString(IsoDate(m_days.first));
        const QString to = QString::fromStdString(IsoDate(LastDayOf(m_days)));
        const QString period = QString::fromLatin1(PeriodName(m_request.period));
        out += m_days.count == 1
                   ? QCoreApplication::translate("CommandLine",
                                                 "Period:     %1, 1 day from %2 to %3 (the mean of each rating)\n")
                         .arg(period, from, to)
                   : QCoreApplication::translate("CommandLine",
                                                 "Period:     %1, %n days from %2 to %3 (the mean of each rating)\n",
                                                 nullptr, m_days.count)
                         .arg(period, from, to);
    }
    out += QCoreApplication::translate("CommandLine", "Sign:       %1\nLuck:       %2\nLove:       %3\nMoney:      %4\n")
               .arg(TrimmedLabel(reading.sign))
               .arg(luck)
               .arg(love)
               .arg(money);
    if (m_request.explain)
        out += QCoreApplication::translate("CommandLine", "\nWhy, on %1:\n").arg(QString::fromStdString(IsoDate(m_days.first)))
               + QString::fromStdString(ExplanationText(reading.terms, reading.constellation));
    return out.toStdString();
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
