#include "CommandLine.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A failed comparison names the part.
void PrintTo(EProgramPart part, std::ostream* out)
{
    static const char* const names[] = {"Window", "Text", "Render", "Chart"};
    *out << names[static_cast<int>(part)];
}

namespace {

// An argv as main() receives it: the program's name, the arguments, a null.
class CArgv
{
public:
    explicit CArgv(const std::vector<const char*>& arguments)
    {
        m_strings.emplace_back("orvessa");
        m_strings.insert(m_strings.end(), arguments.begin(), arguments.end());
        for (std::string& text : m_strings)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(m_strings.size()); }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;
};

struct PartCase
{
    const char* name;
    std::vector<const char*> arguments;
    EProgramPart part;
};

// As the overview in --help has it: render always draws (off-screen GL);
// forecast draws with --chart and horoscope with --wheel (the fonts of a
// picture); no arguments, or Qt's window arguments alone, open the window;
// everything else is text, including what the text commands refuse.
TEST(ProgramPart, TheCommandsThatDrawChooseThePictures)
{
    // clang-format off
    const PartCase cases[] = {
        {"no arguments", {}, EProgramPart::Window},
        {"Qt's window arguments", {"-platform", "xcb", "--style=fusion", "-reverse"}, EProgramPart::Window},
        {"a window argument without its value", {"-platform"}, EProgramPart::Text},
        {"sky", {"sky", "--on", "2002-12-14"}, EProgramPart::Text},
        {"render", {"render", "sky.png"}, EProgramPart::Render},
        {"render's help", {"render", "--help"}, EProgramPart::Render},
        {"forecast as a table", {"forecast", "1980-06-15", "--csv"}, EProgramPart::Text},
        {"forecast --chart FILE", {"forecast", "1980-06-15", "--chart", "f.png"}, EProgramPart::Chart},
        {"forecast --chart=FILE", {"forecast", "1980-06-15", "--chart=f.png"}, EProgramPart::Chart},
        {"forecast with a longer option", {"forecast", "1980-06-15", "--charts", "f.png"}, EProgramPart::Text},
        {"forecast with horoscope's option", {"forecast", "1980-06-15", "--wheel", "f.png"}, EProgramPart::Text},
        {"horoscope --wheel FILE", {"horoscope", "1980-06-15", "--wheel", "w.png"}, EProgramPart::Chart},
        {"horoscope --wheel=FILE", {"horoscope", "1980-06-15", "--wheel=w.png"}, EProgramPart::Chart},
        {"horoscope with forecast's option", {"horoscope", "1980-06-15", "--chart", "w.png"}, EProgramPart::Text},
        {"sky with a picture option", {"sky", "--wheel", "w.png"}, EProgramPart::Text},
        {"a picture option first", {"--chart", "f.png"}, EProgramPart::Text},
        {"a window argument before render", {"-style", "fusion", "render", "sky.png"}, EProgramPart::Text},
        {"an unknown command", {"draw", "--wheel", "w.png"}, EProgramPart::Text},
        {"help", {"--help"}, EProgramPart::Text},
    };
    // clang-format on
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArgv argv(c.arguments);
        const SProgramRequest request = ChooseProgramPart(argv.Count(), argv.Values());
        EXPECT_EQ(request.part, c.part);
        EXPECT_EQ(request.argc, argv.Count());
        EXPECT_EQ(request.argv, argv.Values());
    }
}

struct RunCase
{
    const char* name;
    std::vector<const char*> arguments;
    int status;
};

// main() chooses; the command line runs the request it is handed, whatever
// it was asked, with the status that request earns.
TEST(ProgramPart, RunsTheChosenRequest)
{
    CArgv programArgv({"--version"});
    int qtArgc = programArgv.Count();
    QCoreApplication app(qtArgc, programArgv.Values());
    // clang-format off
    const RunCase cases[] = {
        {"the version", {"--version"}, 0},
        {"the sky", {"sky", "--on", "2002-12-14", "--json"}, 0},
        {"no command", {}, 2},
        {"an unknown command", {"draw"}, 2},
        {"a picture where none can be drawn", {"render", "sky.png"}, 1},
    };
    // clang-format on
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArgv argv(c.arguments);
        const SProgramRequest request = ChooseProgramPart(argv.Count(), argv.Values());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunCommandLine(request), c.status);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
    }
}

// A process without the pictures' library (the text commands' own) refuses
// each picture in the same one line, before any report, with status 1.
TEST(ProgramPart, APictureWhereNoneCanBeDrawnFailsInOneLine)
{
    CArgv programArgv({"--version"});
    int qtArgc = programArgv.Count();
    QCoreApplication app(qtArgc, programArgv.Values());
    // clang-format off
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
    } cases[] = {
        {"render", {"render", "sky.png"}},
        {"forecast's chart", {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", "f.png"}},
        {"horoscope's wheel", {"horoscope", "1980-06-15", "--on", "2002-12-14", "--wheel", "w.png"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArgv argv(c.arguments);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunCommandLine(ChooseProgramPart(argv.Count(), argv.Values()));
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "orvessa: cannot render: no picture drawing in this process\n");
    }
}

} // namespace
