#include "Bench.h"
#include "Measure.h"

#include <GLES2/gl2.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <bit>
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
/// The sample is this many rows across the window, and every such pixel of each; the middle one holds the
/// middle of the window.
constexpr int SampledRows = 9;
static_assert(SampledRows % 2 == 1, "the middle row must hold the middle of the window");
constexpr int SampledEvery = 4;
constexpr auto Poll = std::chrono::milliseconds(1);
/// What a bare window shows: a colour that neither a cleared window nor the desktop has.
constexpr uint8_t BareRed = 0x33, BareGreen = 0x66, BareBlue = 0x99;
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

    /// What a sample of the window shows. Both windows are watched with the same reads, so that watching
    /// weighs on neither more than on the other.
    struct Look {
        /// 0 while the window is not on screen.
        size_t colours = 0;
        bool bareInTheMiddle = false;
    };

    Look LookAt(Window window) const {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(_display, window, &attributes) || attributes.map_state != IsViewable)
            return {};
        std::unordered_set<unsigned long> colours;
        bool bare = false;
        for (int row = 0; row < SampledRows; ++row) {
            const int y = (2 * row + 1) * attributes.height / (2 * SampledRows);
            XImage* const line = XGetImage(_display, window, 0, y, static_cast<unsigned>(attributes.width), 1,
                                           AllPlanes, ZPixmap);
            if (!line)
                return {};
            for (int x = 0; x < attributes.width; x += SampledEvery)
                colours.insert(XGetPixel(line, x, 0));
            if (row == SampledRows / 2)
                bare = IsBare(*line, XGetPixel(line, attributes.width / 2, 0));
            XDestroyImage(line);
        }
        return {colours.size(), bare};
    }

private:
    static bool IsBare(const XImage& image, unsigned long value) {
        const auto channel = [&](unsigned long mask) {
            return static_cast<uint8_t>((value & mask) >> std::countr_zero(mask));
        };
        return channel(image.red_mask) == BareRed && channel(image.green_mask) == BareGreen &&
               channel(image.blue_mask) == BareBlue;
    }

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

pid_t Start(const std::string& program, const std::vector<std::string>& words) {
    std::vector<const char*> arguments{program.c_str()};
    for (const std::string& word : words)
        arguments.push_back(word.c_str());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quietly;
    posix_spawn_file_actions_init(&quietly);
    posix_spawn_file_actions_addopen(&quietly, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quietly, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &quietly, nullptr,
                                  const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quietly);
    if (error != 0)
        throw std::runtime_error("Cannot start " + program);
    return child;
}

fs::path ThisFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// From starting a program to the first picture of its window that `shows` says is there.
double MillisecondsToPicture(const XDisplay& display, const std::string& program,
                             const std::vector<std::string>& words,
                             const std::function<bool(Window)>& shows) {
    const auto start = Stopwatch::now();
    const pid_t child = Start(program, words);
    std::optional<Window> window;
    std::optional<double> seen;
    while (!seen && Stopwatch::now() - start < LongestWait) {
        if (int status = 0; waitpid(child, &status, WNOHANG) == child)
            throw std::runtime_error(program + " ended before it showed anything");
        if (!window)
            window = display.WindowOf(child);
        if (window && shows(*window))
            seen = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        else
            std::this_thread::sleep_for(Poll);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!seen)
        throw std::runtime_error(program + "'s window stays empty");
    return *seen;
}

/// From starting the game to the first picture of its window that has something in it.
double MillisecondsToFirstPicture(const XDisplay& display, const fs::path& dataFolder) {
    const std::string size = fmt::format("{}x{}", Bench::Width, Bench::Height);
    return MillisecondsToPicture(
        display, ThisFolder() / "wisp", {"--data-dir", dataFolder, "--size", size},
        [&](Window window) { return display.LookAt(window).colours >= LeastColours; });
}

/// The same for a program that only makes a window and clears it, as this one does when asked.
double MillisecondsToBareWindow(const XDisplay& display) {
    return MillisecondsToPicture(display, ThisFolder() / "wisp-bench", {std::string(BareWindowArgument)},
                                 [&](Window window) { return display.LookAt(window).bareInTheMiddle; });
}

} // namespace

void MeasureFirstPicture(Bench& bench) {
    Report& report = bench.GetReport();
    const XDisplay display;
    if (!display) {
        report.Heading("The first picture needs a display: run the bench under xvfb-run");
        return;
    }
    // Taken in turn, so that both meet the machine as it is.
    std::vector<double> times, bareTimes;
    bench.SetWindowShown(false);
    for (int i = 0; i < Starts; ++i) {
        bareTimes.push_back(MillisecondsToBareWindow(display));
        times.push_back(MillisecondsToFirstPicture(display, bench.NewFolder()));
    }
    bench.SetWindowShown(true);

    const double windowMs = Percentile(bareTimes, 0.5);
    report.Heading(fmt::format("The game's window from outside, {} new players", Starts));
    report.Add({"a bare window's first frame, median", windowMs, "ms"});
    report.Add({"to the first picture, median", Percentile(times, 0.5), "ms",
                MostBareWindowsInTheMiddle * windowMs, windowMs});
    report.Add(
        {"to the first picture, slowest", Percentile(times, 1), "ms", MostBareWindows * windowMs, windowMs});
}

[[noreturn]] int ShowBareWindow() {
    GlWindow window("Wisp bench", Bench::Width, Bench::Height, GlWindow::Mode::Shown);
    glClearColor(BareRed / 255.0f, BareGreen / 255.0f, BareBlue / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    // Until it is watched no more.
    while (true)
        pause();
}

} // namespace wisp
