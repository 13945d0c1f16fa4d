// Reads what a window on the X server shows, for the end-to-end script.
//
//   window_probe measure <window> <left> <top> <width> <height> [...]
//     one line per rectangle, in the window's own coordinates:
//     pixels=N green=N red=N paper=N ink=N hash=HEX
//   window_probe save <window> <file.png>
//     the whole window (0: the screen), to look at when a check fails
//
// The colour classes are wide enough to take in antialiasing and the grain of
// the card pictures, and narrow enough to keep the others out: the cloth is
// green, a card is paper with ink, the mark is red on the orange window.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Tally {
    long pixels = 0, green = 0, red = 0, paper = 0, ink = 0;
    std::uint64_t hash = 14695981039346656037ull;
};

Tally Measure(const QImage& image)
{
    Tally tally;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            ++tally.pixels;
            tally.green += g >= r + 40 && g >= b + 25;
            tally.red += r >= 180 && g <= 70 && b <= 70;
            tally.paper += r >= 200 && g >= 190 && b >= 160;
            tally.ink += r < 128 && g < 128 && b < 128;
            for (int channel : { r, g, b })
                tally.hash = (tally.hash ^ static_cast<std::uint64_t>(channel)) * 1099511628211ull;
        }
    }
    return tally;
}

bool ParseNumber(const char* text, unsigned long long& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 0);
    return end != text && *end == '\0';
}

QImage Grab(WId window, int left, int top, int width, int height)
{
    return QGuiApplication::primaryScreen()->grabWindow(window, left, top, width, height).toImage();
}

// Only what the probe prints itself goes out: Qt's warnings about the session
// around it would bury the script's own messages.
void KeepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "window_probe: %s\n", qPrintable(message));
}

int Usage()
{
    std::fprintf(stderr,
        "usage: window_probe measure <window> <left> <top> <width> <height> [...]\n"
        "       window_probe save <window> <file.png>\n");
    return 2;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    qInstallMessageHandler(KeepQuiet);
    QGuiApplication application(argc, argv);
    unsigned long long window = 0;
    if (argc < 3 || !ParseNumber(argv[2], window))
        return Usage();
    const std::string command = argv[1];

    if (command == "save" && argc == 4) {
        const QImage image = Grab(window, 0, 0, -1, -1);
        return !image.isNull() && image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (command != "measure" || argc < 7 || (argc - 3) % 4 != 0)
        return Usage();

    for (int at = 3; at < argc; at += 4) {
        unsigned long long place[4];
        for (int i = 0; i < 4; ++i) {
            if (!ParseNumber(argv[at + i], place[i]))
                return Usage();
        }
        const int width = static_cast<int>(place[2]), height = static_cast<int>(place[3]);
        const QImage image = Grab(window, static_cast<int>(place[0]), static_cast<int>(place[1]), width, height);
        if (image.width() != width || image.height() != height) {
            std::fprintf(stderr, "window_probe: cannot read %dx%d of window %llu\n", width, height, window);
            return 1;
        }
        const Tally tally = Measure(image);
        std::printf("pixels=%ld green=%ld red=%ld paper=%ld ink=%ld hash=%016llx\n", tally.pixels, tally.green,
            tally.red, tally.paper, tally.ink, static_cast<unsigned long long>(tally.hash));
    }
    return 0;
}
