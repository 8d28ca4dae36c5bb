// Checks a screenshot that the display server took of Orvessa's window: the
// 3-D view must show the sky, not an empty or unpainted rectangle.
//   screen_check SHOT.png         exit 0 when the sky is there, 1 when not
//   screen_check --grab SHOT.png  first takes SHOT.png from the X server's
//                                 root window (what it shows, not what the
//                                 program drew), then checks it
// The view is found as the largest black area of the screen. In it the sky
// is mostly black, with yellow sign labels and the bodies in their colours:
// the Sun orange, the Earth cyan, Venus green, Mars red, Jupiter blue.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <cstdio>
#include <vector>

namespace {

constexpr int kBlock = 8; // pixels a side; the view is searched in blocks
constexpr double kBlackBlock = 0.75; // share of black pixels in a block of sky
constexpr QSize kSmallestView(200, 150); // logical pixels

bool IsBlack(QRgb p)
{
    return qRed(p) < 16 && qGreen(p) < 16 && qBlue(p) < 16;
}

// Colours as drawn with lighting and blending, so with wide margins.
struct ColourTest
{
    const char* name;
    bool (*matches)(QRgb);
};

const ColourTest kLabel = {"yellow sign labels",
                           [](QRgb p) { return qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) < 90; }};
const ColourTest kSun = {"the orange Sun", [](QRgb p) {
                             return qRed(p) > 200 && qGreen(p) > 80 && qGreen(p) < qRed(p) - 40 && qBlue(p) < qGreen(p);
                         }};
// clang-format off
const ColourTest kBodies[] = {
    {"the cyan Earth", [](QRgb p) { return qRed(p) < 60 && qGreen(p) > 150 && qBlue(p) > 150; }},
    {"green Venus", [](QRgb p) { return qRed(p) < 60 && qGreen(p) > 150 && qBlue(p) < 60; }},
    {"red Mars", [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 50 && qBlue(p) < 50; }},
    {"blue Jupiter", [](QRgb p) { return qRed(p) < 60 && qGreen(p) > 60 && qGreen(p) < 170 && qBlue(p) > 180; }},
};
// clang-format on

// The bounding box of the largest 4-connected patch of black blocks.
QRect FindView(const QImage& shot)
{
    const int columns = shot.width() / kBlock;
    const int rows = shot.height() / kBlock;
    std::vector<char> black(static_cast<size_t>(columns * rows), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int count = 0;
            for (int y = 0; y < kBlock; ++y) {
                for (int x = 0; x < kBlock; ++x)
                    count += IsBlack(shot.pixel(c * kBlock + x, r * kBlock + y)) ? 1 : 0;
            }
            black[static_cast<size_t>(r * columns + c)] = count >= kBlackBlock * kBlock * kBlock;
        }
    }
    QRect best;
    int bestSize = 0;
    std::vector<char> seen(black.size(), 0);
    for (size_t start = 0; start < black.size(); ++start) {
        if (!black[start] || seen[start])
            continue;
        QRect box;
        int size = 0;
        std::vector<size_t> todo{start};
        seen[start] = 1;
        while (!todo.empty()) {
            const size_t at = todo.back();
            todo.pop_back();
            const int c = static_cast<int>(at) % columns, r = static_cast<int>(at) / columns;
            box |= QRect(c * kBlock, r * kBlock, kBlock, kBlock);
            ++size;
            const int next[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const auto& [nc, nr] : next) {
                const auto n = static_cast<size_t>(nr * columns + nc);
                if (nc >= 0 && nc < columns && nr >= 0 && nr < rows && black[n] && !seen[n]) {
                    seen[n] = 1;
                    todo.push_back(n);
                }
            }
        }
        if (size > bestSize) {
            bestSize = size;
            best = box;
        }
    }
    return best;
}

int Count(const QImage& shot, const QRect& area, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(shot.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

bool Report(bool ok, const char* what, int count, int least)
{
    std::printf("%s %s: %d pixels (at least %d)\n", ok ? "ok  " : "FAIL", what, count, least);
    return ok;
}

bool CheckSky(const QImage& shot)
{
    const QRect view = FindView(shot);
    std::printf("screen %dx%d, view found at %d,%d %dx%d\n", shot.width(), shot.height(), view.x(), view.y(),
                view.width(), view.height());
    if (view.width() < kSmallestView.width() || view.height() < kSmallestView.height()) {
        std::printf("FAIL no black sky of at least %dx%d on the screen\n", kSmallestView.width(),
                    kSmallestView.height());
        return false;
    }
    const int area = view.width() * view.height();
    const int black = Count(shot, view, IsBlack);
    bool ok = Report(black >= area / 2, "black sky", black, area / 2);
    ok = Report(Count(shot, view, kLabel.matches) >= 200, kLabel.name, Count(shot, view, kLabel.matches), 200) && ok;
    ok = Report(Count(shot, view, kSun.matches) >= 10, kSun.name, Count(shot, view, kSun.matches), 10) && ok;
    int bodies = 0;
    for (const ColourTest& body : kBodies) {
        const int count = Count(shot, view, body.matches);
        std::printf("     %s: %d pixels\n", body.name, count);
        bodies += count >= 5 ? 1 : 0;
    }
    std::printf("%s bodies in their colours: %d of 4 (at least 2)\n", bodies >= 2 ? "ok  " : "FAIL", bodies);
    return ok && bodies >= 2;
}

} // namespace

int main(int argc, char** argv)
{
    const bool grab = argc == 3 && QByteArray(argv[1]) == "--grab";
    if (argc != 2 && !grab) {
        std::fprintf(stderr, "usage: screen_check [--grab] SHOT.png\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    if (grab) {
        QGuiApplication app(argc, argv);
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file))) {
            std::fprintf(stderr, "screen_check: could not grab the screen into %s\n", file);
            return 2;
        }
    }
    const QImage shot(QString::fromLocal8Bit(file));
    if (shot.isNull()) {
        std::fprintf(stderr, "screen_check: cannot read %s\n", file);
        return 2;
    }
    return CheckSky(shot.convertToFormat(QImage::Format_RGB32)) ? 0 : 1;
}
