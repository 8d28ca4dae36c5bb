/*
 * Runs the horoscope command: it parses the options, fills one request, checks it, and answers the
 * birth dates through a single CHoroscopeReporter. The options are checked first, so a bad one is
 * refused before any answer is written. The path then splits: one plain BIRTH gets the long report
 * and may be drawn as a wheel, while several, or "-", go through CBirthDates, which asks for the
 * one-line form and remembers what failed. Helpers that refuse an option return false with a
 * translated message in error, which RunHoroscope turns into a usage error.
 */
#include "HoroscopeCommand.h"

#include "CalendarQDate.h"
#include "CommandLineSupport.h"
#include "HoroscopeReport.h"
#include "InputLines.h"
#include "SkyYears.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <string>

//: The command's synopsis in --help: the value names as the help names them,
//: the command and its options as typed.
const char* const kHoroscopeSynopsis = QT_TRANSLATE_NOOP(
    "CommandLine", "horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]\n"
                   "            [--wheel FILE.png [--size WxH]]");

namespace {

const QString kStdin = QStringLiteral("-");

// pixels. The wheel is one 4-byte QImage: 8192 x 8192 peaks near 260 MiB.
constexpr int kMaxWheelSide = 8192;

// Answers several birth dates, one line each; a bad date gets one line on
// stderr naming where it came from, and the others are still answered.
class CBirthDates
{
public:
    explicit CBirthDates(CHoroscopeReporter& reporter)
        : m_reporter(reporter)
    {
    }

    void Answer(const std::string& text, const std::string& where)
    {
        CDateArgument birth;
        std::string error;
        if (!ParseDateArgument(text, DateKind::Birth, "BIRTH", birth, error)) {
            std::fprintf(stderr, "orvessa: %s%s\n", where.c_str(), error.c_str());
            m_allGood = false;
            return;
        }
        // A reader that is gone (a full disk, a closed pipe with SIGPIPE
        // ignored) ends the batch: the rest would be computed for nobody.
        if (std::fputs(m_reporter.Report(birth, true).c_str(), stdout) == EOF || std::ferror(stdout))
            m_outputFailed = true;
    }

    // One birth date a line; blank lines are skipped, and a line may end in
    // "\r\n" or carry blanks around the date.
    void AnswerStandardInput()
    {
        // stdout is handed over because the line reader flushes it before each read. A program
        // that writes one date and waits for the answer would otherwise hang on a buffered line.
        // If that flush fails, the stream's error flag stays set and the next Answer sees it.
        CInputLines lines(stdin, stdout);
        std::string line;
        bool tooLong = false;
        while (!m_outputFailed && lines.Next(line, tooLong)) {
            // An overlong line arrives cut to kMaxLineBytes, so its text must not be parsed. Next
            // has already consumed the rest up to the newline, so going on lands at the start of
            // the following line.
            if (tooLong) {
                const int most = static_cast<int>(CInputLines::kMaxLineBytes);
                const QString message = QCoreApplication::translate(
                    "CommandLine", "line %1 is longer than %n bytes, which no birth date is", nullptr, most);
                std::fprintf(stderr, "orvessa: %s\n", qPrintable(message.arg(QString::number(lines.Number()))));
                m_allGood = false;
                continue;
            }
            // Trims by hand before parsing: "  1980-06-15\r" has first 2 and last 11, and
            // substr(2, 10) leaves the bare date. A blank line has no first position and is
            // skipped, but Next has counted it, so the number in a later message still matches the
            // line in the input.
            const std::size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos)
                continue;
            const std::size_t last = line.find_last_not_of(" \t\r");
            Answer(line.substr(first, last - first + 1), QCoreApplication::translate("CommandLine", "line %1: ")
                                                             .arg(QString::number(lines.Number()))
                                                             .toStdString());
        }
        // Next returns false for a read error just as for the end of input, so the two are told
        // apart here, after the loop. Answers already written stand; the run is marked as not all
        // good.
        if (lines.Failed()) {
            std::fprintf(stderr, "orvessa: %s\n",
                         qPrintable(QCoreApplication::translate("CommandLine", "cannot read standard input: %1")
                                        .arg(QString::fromLocal8Bit(std::strerror(lines.Error())))));
            m_allGood = false;
        }
    }

    bool AllGood() const { return m_allGood; }
    bool OutputFailed() const { return m_outputFailed; }

private:
    // Held by reference: the reporter must outlive this object, and its one sky serves the whole
    // batch.
    CHoroscopeReporter& m_reporter;
    // Both flags are sticky across arguments and standard input. This one decides the exit status
    // and lets the batch go on; m_outputFailed stops it.
    bool m_allGood = true;
    bool m_outputFailed = false;
};

// Without --period the request keeps its default, Today, and hasPeriod stays false. An explicit
// "--period today" rates the same day but sets hasPeriod, so the report also gains its period
// lines. An unknown name is refused with the name quoted in the message.
bool ReadPeriod(const QCommandLineParser& parser, SHoroscopeRequest& request, std::string& error)
{
    request.hasPeriod = parser.isSet(QStringLiteral("period"));
    if (!request.hasPeriod)
        return true;
    const std::string name = parser.value(QStringLiteral("period")).toStdString();
    if (PeriodFromName(name, request.period))
        return true;
    error = QCoreApplication::translate("CommandLine", "--period must be today, tomorrow, week or month (got %1)")
                .arg(QString::fromStdString(QuotedArgument(name)))
                .toStdString();
    return false;
}

// The days must lie within the sky's years, and a reading explains one day.
bool CheckDays(const CHoroscopeReporter& reporter, const SHoroscopeRequest& request, std::string& error)
{
    // The reporter worked out the days when it was built. Checking them here, before the first
    // Read, keeps a period that runs off the end of the sky from being rated at all.
    const SPeriodDays& days = reporter.Days();
    if (!IsWithinSky(days)) {
        error = QCoreApplication::translate("CommandLine", "--period %1 from %2 reaches past %3")
                    .arg(QString::fromLatin1(PeriodName(request.period)), IsoDateText(CalendarDateOf(request.on)),
                         IsoDateText(LastSkyDay()))
                    .toStdString();
        return false;
    }
    // The number of days counts, not the period's name: week has seven and is refused, while month
    // from 31 January has one and passes.
    if (request.explain && days.count > 1) {
        error = QCoreApplication::translate("CommandLine", "--explain reads one day, but --period %1 has %n days",
                                            nullptr, days.count)
                    .arg(QString::fromLatin1(PeriodName(request.period)))
                    .toStdString();
        return false;
    }
    return true;
}

// The option names must match those ReadWheel looks up. The default size is built from the same
// constant that ReadWheel passes on, so the help and the behaviour agree.
void AddWheelOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(
        QStringLiteral("wheel"),
        QCoreApplication::translate("CommandLine",
                                    "Also draw the reading of one BIRTH as a wheel into a PNG picture: the "
                                    "bodies around the sign, their aspects and terms (the first day's, "
                                    "with --period)."),
        QCoreApplication::translate("CommandLine", "FILE.png", "a value's name in --help")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("size"),
                           QCoreApplication::translate("CommandLine", "The wheel's size in pixels (default %1x%2).")
                               .arg(kDefaultWheelSide)
                               .arg(kDefaultWheelSide),
                           QCoreApplication::translate("CommandLine", "WxH", "a value's name in --help")));
}

// A wheel pictures one birth date.
bool ReadWheel(const QCommandLineParser& parser, bool several, SPictureRequest& wheel, std::string& error)
{
    // Gathers what is particular to the wheel, the limits and the translated complaints, for the
    // general picture-option reader. The last text is filled in only when there are several birth
    // dates, which one picture cannot show.
    const SPictureOption option{
        QStringLiteral("wheel"),
        QSize(kDefaultWheelSide, kDefaultWheelSide),
        kMaxWheelSide,
        QCoreApplication::translate("CommandLine", "--size is the size of a wheel: give --wheel FILE.png too"),
        QCoreApplication::translate("CommandLine", "--wheel is empty: give the name of the picture to write"),
        several ? QCoreApplication::translate("CommandLine",
                                              "--wheel draws one birth date: give one BIRTH, not several or -")
                : QString(),
    };
    return ReadPictureRequest(parser, option, wheel, error);
}

// Looks for a writer before computing the reading, so a null writeWheel costs nothing and yields
// the status of ReportNoPictureDrawing. The reading is the one Report computes for the same birth
// date, so picture and text agree.
int WriteWheel(CHoroscopeReporter& reporter, const CDateArgument& birth, const SPictureRequest& wheel,
               ReadingWheelWriter writeWheel)
{
    if (!writeWheel)
        return ReportNoPictureDrawing();
    return writeWheel(reporter.Read(birth), wheel.file, wheel.size);
}

} // namespace

int RunHoroscope(const QStringList& arguments, ReadingWheelWriter writeWheel)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means "
        "over a period from DATE. Several birth dates give one line each, in their order."));
    parser.addOption(QCommandLineOption(
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine", "One JSON object per birth date, one per line.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("period"),
        QCoreApplication::translate(
            "CommandLine", "today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the "
                           "end of its month); each rating is the mean of the days' ratings. A period that reaches "
                           "past %1 is refused.")
            .arg(IsoDateText(LastSkyDay())),
        QCoreApplication::translate("CommandLine", "P", "a value's name in --help")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("explain"),
        QCoreApplication::translate(
            "CommandLine", "Each rating term by term, and how far each body stands from the sign's centre and which "
                           "aspect decided its term. One day only.")));
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "BIRTH", "a value's name in --help"),
        QCoreApplication::translate("CommandLine",
                                    "Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard "
                                    "input, one per line.")
            .arg(QString::fromStdString(BirthRangeText())),
        QCoreApplication::translate("CommandLine", "BIRTH...", "a value's name in --help"));
    AddWheelOptions(parser);
    int status = kExitOk;
    // A false return ends the command with whatever status ParseCommand left.
    if (!ParseCommand(parser, "horoscope", arguments, status))
        return status;
    const QStringList births = parser.positionalArguments();
    if (births.isEmpty())
        return UsageError(QCoreApplication::translate("CommandLine", "missing %1")
                              .arg(QCoreApplication::translate("CommandLine", "BIRTH", "a value's name in --help"))
                              .toStdString());

    SHoroscopeRequest request;
    request.json = parser.isSet(QStringLiteral("json"));
    request.explain = parser.isSet(QStringLiteral("explain"));
    std::string error;
    // "-" counts as several even when it stands alone, since the input may hold any number of
    // dates. This picks the one-line output as well as ruling out a wheel.
    const bool several = births.size() > 1 || births.contains(kStdin);
    SPictureRequest wheel;
    // Evaluated left to right, so the first refusal supplies the message and the later readers do
    // not run to overwrite it.
    if (!ResolveSkyDate(parser, request.on, error) || !ReadPeriod(parser, request, error)
        || !ReadWheel(parser, several, wheel, error))
        return UsageError(error);
    // The reporter copies the request and fixes its days here, so every field must be set by now;
    // a later change to request would not reach it.
    CHoroscopeReporter reporter(request);
    if (!CheckDays(reporter, request, error))
        return UsageError(error);

    if (!several) {
        CDateArgument birth;
        if (!ParseDateArgument(births.front().toStdString(), DateKind::Birth, "BIRTH", birth, error))
            return UsageError(error);
        // The wheel comes before the text: if it cannot be written, the command ends with that
        // status and stdout stays empty. Without --wheel the second half is not evaluated and
        // status is left alone.
        if (!wheel.file.isEmpty() && (status = WriteWheel(reporter, birth, wheel, writeWheel)) != kExitOk)
            return status;
        std::fputs(reporter.Report(birth, false).c_str(), stdout);
        return kExitOk;
    }
    // The one-line text form has no place for the terms, while a JSON object carries them within
    // its line. Refused before the first date is answered.
    if (request.explain && !request.json)
        return UsageError(QCoreApplication::translate(
                              "CommandLine", "--explain with several birth dates needs --json (one object a line)")
                              .toStdString());
    CBirthDates dates(reporter);
    // Arguments and "-" may be mixed, and answers keep the order given. Positions in messages
    // count from 1, so i = 0 is reported as "argument 1: ". Failed output ends this loop as well
    // as the one over standard input.
    for (qsizetype i = 0; i < births.size() && !dates.OutputFailed(); ++i) {
        if (births.at(i) == kStdin)
            dates.AnswerStandardInput();
        else
            dates.Answer(births.at(i).toStdString(),
                         QCoreApplication::translate("CommandLine", "argument %1: ").arg(i + 1).toStdString());
    }
    // One bad date is enough for the usage status, even though the others were answered.
    return dates.AllGood() ? kExitOk : kExitUsage;
}
