#include "Bench.h"
#include "Measure.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace wisp {
namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

constexpr int Starts = 7;
constexpr double MostBareWindowsInTheMiddle = 1.5;
constexpr double MostBareWindows = 2;
/// A cleared window, a load screen's plain colour or a lone shape has fewer.
constexpr size_t LeastColours = 16;
/// The sample is this many rows across the window, and every such pixel of each.
constexpr int SampledRows = 9;
constexpr int SampledEvery = 4;
constexpr auto Poll = std::chrono::milliseconds(1);
constexpr auto LongestWait = std::chrono::seconds(30);

class XDisplay {
public:
    XDisplay() : _display(XOpenDisplay(nullptr)) {
        // A window that closes between two requests is no fault of the game's.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    }
    ~XDisplay() {
        if (_display)
            XCloseDisplay(_display);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    explicit operator bool() const { return _display != nullptr; }

    /// The top window whose process says it is `process`, if it has made one.
    std::optional<Window> WindowOf(pid_t process) const {
        return WindowOf(process, DefaultRootWindow(_display), XInternAtom(_display, "_NET_WM_PID", False));
    }

    /// The number of colours in a sample of the window; 0 while it is not on screen.
    size_t ColoursIn(Window window) const {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(_display, window, &attributes) || attributes.map_state != IsViewable)
            return 0;
        std::unordered_set<unsigned long> colours;
        for (int row = 0; row < SampledRows; ++row) {
            const int y = (2 * row + 1) * attributes.height / (2 * SampledRows);
            XImage* const line = XGetImage(_display, window, 0, y, static_cast<unsigned>(attributes.width), 1,
                                           AllPlanes, ZPixmap);
            if (!line)
                return 0;
            for (int x = 0; x < attributes.width; x += SampledEvery)
                colours.insert(XGetPixel(line, x, 0));
            XDestroyImage(line);
        }
        return colours.size();
    }

private:
    std::optional<Window> WindowOf(pid_t process, Window parent, Atom pidAtom) const {
        Window root = 0, grandparent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(_display, parent, &root, &grandparent, &children, &count))
            return std::nullopt;
        std::optional<Window> found;
        for (unsigned i = 0; i < count && !found; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(_display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                   &items, &after, &value) == Success &&
                value) {
                if (items == 1 && format == 32 &&
                    *reinterpret_cast<const unsigned long*>(value) == static_cast<unsigned long>(process))
                    found = children[i];
                XFree(value);
            }
            if (!found)
                found = WindowOf(process, children[i], pidAtom);
        }
        if (children)
            XFree(children);
        return found;
    }

    ::Display* _display;
};

pid_t StartGame(const fs::path& dataFolder) {
    const std::string game = fs::read_symlink("/proc/self/exe").parent_path() / "wisp";
    const std::string size = fmt::format("{}x{}", Bench::Width, Bench::Height);
    const char* const arguments[] = {game.c_str(), "--data-dir", dataFolder.c_str(),
                                     "--size",     size.c_str(), nullptr};
    posix_spawn_file_actions_t quietly;
    posix_spawn_file_actions_init(&quietly);
    posix_spawn_file_actions_addopen(&quietly, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quietly, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, game.c_str(), &quietly, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&quietly);
    if (error != 0)
        throw std::runtime_error("Cannot start " + game);
    return child;
}

/// From starting the game to the first picture of its window that has something in it.
double MillisecondsToFirstPicture(const XDisplay& display, const fs::path& dataFolder) {
    const auto start = Stopwatch::now();
    const pid_t game = StartGame(dataFolder);
    std::optional<Window> window;
    std::optional<double> seen;
    while (!seen && Stopwatch::now() - start < LongestWait) {
        if (int status = 0; waitpid(game, &status, WNOHANG) == game)
            throw std::runtime_error("The game ended before it showed anything");
        if (!window)
            window = display.WindowOf(game);
        if (window && display.ColoursIn(*window) >= LeastColours)
            seen = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        else
            std::this_thread::sleep_for(Poll);
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    if (!seen)
        throw std::runtime_error("The game's window stays empty");
    return *seen;
}

} // namespace

void MeasureFirstPicture(Bench& bench) {
    Report& report = bench.GetReport();
    const XDisplay display;
    if (!display) {
        report.Heading("The first picture needs a display: run the bench under xvfb-run");
        return;
    }
    std::vector<double> times;
    bench.SetWindowShown(false);
    for (int i = 0; i < Starts; ++i)
        times.push_back(MillisecondsToFirstPicture(display, bench.NewFolder()));
    bench.SetWindowShown(true);

    const double windowMs = bench.GetFloors().firstFrameMs;
    report.Heading(fmt::format("The game's window from outside, {} new players", Starts));
    report.Add({"to the first picture, median", Percentile(times, 0.5), "ms",
                MostBareWindowsInTheMiddle * windowMs, windowMs});
    report.Add(
        {"to the first picture, slowest", Percentile(times, 1), "ms", MostBareWindows * windowMs, windowMs});
}

} // namespace wisp
