/*
 * Runs the game in an SDL window. RunInWindow builds the engine on a second thread while its own
 * makes the window, joins the two, and hands over to WindowLoop. Each turn of that loop passes
 * SDL's events to Input, makes as many fixed steps as the elapsed time has earned, draws once and
 * sleeps until the next frame is due. The screen's facts are first taken from the options and the
 * desktop's mode, and measured again once the window exists.
 */
#include "platform/desktop/WindowHost.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/storage/AppSettings.h"
#include "engine/time/FrameTiming.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/audio/OpenAlDevice.h"
#include "platform/desktop/graphics/GlDevice.h"
#include "platform/desktop/graphics/GlWindow.h"
#include "platform/desktop/network/CurlHttpClient.h"
#include "platform/desktop/video/FfmpegVideoDecoder.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <future>
#include <optional>
#include <random>
#include <thread>

namespace wisp {
namespace {

using Moment = std::chrono::steady_clock;
using Span = std::chrono::duration<double>;

constexpr int MouseFinger = 0;
/// After a longer stall the game loses the time, rather than racing to catch up.
constexpr double LongestLag = 6 * Clock::Step;
/// A frame that comes this much early still gets its step, or a 60 Hz display's jitter would show.
constexpr double Jitter = Clock::Step / 4;

std::string DesktopLocale() {
    // SDL returns a list in order of preference, ended by an entry without a language, and
    // allocated as one block, so a single SDL_free releases it. "en" with "US" gives "en-US", and
    // "en" alone stays "en".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return "en-US";
    return locale->country ? std::string(locale->language) + "-" + locale->country : locale->language;
}

/// Holds SDL's video, which tells the display's size before any window is made.
class Video {
public:
    Video() {
        // When this throws, the destructor does not run, so SDL_QuitSubSystem is called only for
        // an initialisation that succeeded.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("There is no usable display: ") + SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Made on the starting thread and run on the window's. RunInWindow waits for the first to finish
// before it touches the loop, so no lock is needed.
class WindowLoop {
public:
    /// Until a window is given, the screen is as the host says.
    WindowLoop(Engine& engine, const Screen::Facts& screen)
        : _engine(engine), _application(engine.Services().Resolve<Application>()),
          _input(engine.Services().Resolve<Input>()), _screen(engine.Services().Resolve<Screen>()) {
        Screen::Facts facts = _screen.GetFacts();
        facts.width = screen.width;
        facts.height = screen.height;
        facts.displayWidth = screen.displayWidth;
        facts.displayHeight = screen.displayHeight;
        _screen.SetFacts(facts);
        // Set here, before `start` runs, so that the app's setup already has the time of day.
        SetWallClock();
    }

    // Has to come before Run, which uses the window without checking for one.
    void SetWindow(GlWindow& window) {
        _window = &window;
        MeasureScreen();
        SetWallClock();
    }

    void Run(IGraphicsDevice& graphics) {
        auto last = Moment::now();
        // One step is owed from the outset, so the first picture is drawn after a step and not
        // before it.
        double lag = Clock::Step;
        while (!_application.IsQuitting()) {
            TakeEvents();
            const auto now = Moment::now();
            const double elapsed = Span(now - std::exchange(last, now)).count();
            _engine.GetWorld().Shared<FrameTiming>().seconds = static_cast<float>(elapsed);
            // A pause spent waiting in TakeEvents counts as elapsed time too. The cap turns it,
            // however long, into six steps at most.
            lag = std::min(lag + elapsed, LongestLag);
            SetWallClock();
            // A lag of 0.8 steps still earns a step and leaves -0.2, which the next frame makes
            // up. Afterwards the lag lies between -0.25 and 0.75 steps.
            while (lag > Clock::Step - Jitter) {
                _engine.Step();
                lag -= Clock::Step;
            }
            _engine.Draw(graphics);
            _window->Present();
            KeepAwakeIfAsked();

            // The lower bound keeps a rate of zero or less out of the division below.
            const int rate = std::clamp(_screen.TargetFrameRate(), 1, Clock::FramesPerSecond);
            // Counted from `now`, so the time spent stepping and drawing is part of the frame, and
            // a moment already past means no sleep. If 1 / rate is one step, the loop wakes just
            // as the lag reaches a step less the jitter, enough for the next one.
            std::this_thread::sleep_until(now + Span(1.0 / rate - Jitter - lag));
        }
    }

private:
    /// Does not return while the app is paused.
    void TakeEvents() {
        // Both states are asked again before each event, because handling one can change them:
        // minimising turns polling into waiting, which uses no processor time, and restoring turns
        // it back.
        SDL_Event event;
        while (!_application.IsQuitting() &&
               (_application.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            Handle(event);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return _application.Quit();
        case SDL_WINDOWEVENT:
            return Handle(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                _input.PostTouch({MouseFinger, Pixel(event.button.x, event.button.y),
                                  event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended});
            return;
        case SDL_MOUSEMOTION:
            // A motion is a hover whether or not a button is down; with the left one held it is a
            // drag as well.
            _input.PostHover(Pixel(event.motion.x, event.motion.y));
            if (event.motion.state & SDL_BUTTON_LMASK)
                _input.PostTouch({MouseFinger, Pixel(event.motion.x, event.motion.y), TouchPhase::Moved});
            return;
        case SDL_MOUSEWHEEL:
            return _input.PostWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            return PostFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return PostFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return PostFinger(event.tfinger, TouchPhase::Ended);
        case SDL_TEXTINPUT:
            return _input.PostText(event.text.text);
        case SDL_KEYDOWN:
            return Handle(event.key);
        default:
            return;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        // Done before the pause is lifted below, so that the game does not resume with the time at
        // which it was paused.
        SetWallClock();
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            MeasureScreen();
        else if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
            _engine.SetPaused(true);
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.event == SDL_WINDOWEVENT_SHOWN)
            _engine.SetPaused(false);
    }

    // Text input events carry neither backspace nor return, so these are posted as characters.
    // They repeat while held, but a held Escape goes back only once.
    void Handle(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat)
            _input.PostBack();
        else if (key == SDLK_BACKSPACE)
            _input.PostText("\b");
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            _input.PostText("\n");
    }

    void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
        // SDL's ids have 64 bits. The lowest 24 fit an int, and adding one keeps a touch with id 0
        // apart from the mouse.
        const int finger = MouseFinger + 1 + static_cast<int>(event.fingerId & 0xffffff);
        // SDL gives touches as fractions of the window, so they are scaled by its size and not by
        // Pixel, which takes the mouse's points.
        _input.PostTouch({finger, Vec2(event.x, event.y) * _screen.Size(), phase});
    }

    Vec2 Pixel(int x, int y) const { return Vec2(x, y) * _pixelsPerPoint; }

    // SDL measures the window in points and its drawable in pixels: 800 points over 1600 pixels
    // make a factor of 2. The factor has to be set before Pixel converts the display's size with
    // it. If the display's mode can't be had, the earlier size stays.
    void MeasureScreen() {
        Screen::Facts facts = _screen.GetFacts();
        int points = 0;
        SDL_GetWindowSize(_window->Native(), &points, nullptr);
        SDL_GL_GetDrawableSize(_window->Native(), &facts.width, &facts.height);
        _pixelsPerPoint = static_cast<float>(facts.width) / static_cast<float>(std::max(points, 1));
        if (SDL_DisplayMode mode;
            SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window->Native()), &mode) == 0) {
            const Vec2 display = Pixel(mode.w, mode.h);
            facts.displayWidth = static_cast<int>(display.x);
            facts.displayHeight = static_cast<int>(display.y);
        }
        _screen.SetFacts(facts);
    }

    void SetWallClock() {
        const auto now = std::chrono::system_clock::now();
        const std::time_t whole = std::chrono::system_clock::to_time_t(now);
        // The wall time is in seconds since 1970, UTC. The offset is the local one at this moment,
        // summer time included, in seconds east of UTC.
        Clock& clock = _engine.GetWorld().Time();
        clock.SetWall(Span(now.time_since_epoch()).count());
        if (std::tm local{}; localtime_r(&whole, &local))
            clock.SetUtcOffset(static_cast<int>(local.tm_gmtoff));
    }

    void KeepAwakeIfAsked() const {
        // Asked after every frame, so a change of the setting takes effect at once.
        if (_screen.SleepTimeout() == Screen::NeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    Engine& _engine;
    GlWindow* _window = nullptr;
    Application& _application;
    Input& _input;
    Screen& _screen;
    float _pixelsPerPoint = 1;
};

} // namespace

void RunInWindow(const LaunchOptions& options, const std::function<void(Engine&)>& start) {
    // A bad setting is reported before any window flashes up.
    const auto folders = ResourceFolders();
    const AppSettings checked(Resources(folders), options);

    // Otherwise SDL would report each touch a second time as a mouse event, and the game would see
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const std::string locale = DesktopLocale();
    CurlHttpClient http;
    FfmpegVideoDecoder video;

    // The game starts on a thread of its own while this one makes the window, which takes longer; the
    // first scene's pages decode meanwhile, so the first frame shows them. Only then does the window's
    // thread take the game over. The game waits only for the display's size, which picks its pictures;
    // without a display it never starts.
    std::promise<Screen::Facts> screenKnown;
    std::future<Screen::Facts> screen = screenKnown.get_future();
    // Locals go in reverse order, which matters here: the loop refers to the engine, and the
    // engine was given pointers to the speakers, `http` and `video`, so it has to go before them.
    std::unique_ptr<OpenAlDevice> speakers;
    std::optional<Engine> engine;
    std::optional<WindowLoop> loop;
    auto starting = std::async(std::launch::async, [&] {
        speakers = OpenAlDevice::OpenSpeakers();
        // Blocks until the other thread has set the display's size, and throws if the promise is
        // dropped without a value.
        const Screen::Facts facts = screen.get();
        engine.emplace(EngineSetup{.options = options,
                                   .resourceFolders = folders,
                                   .seed = std::random_device()(),
                                   .deviceLocale = locale,
                                   .audio = speakers.get(),
                                   .http = &http,
                                   .video = &video});
        loop.emplace(*engine, facts);
        start(*engine);
        engine->Services().Resolve<PictureLibrary>().LoadHeldPagesAhead();
    });
    std::optional<Video> display;
    std::optional<GlWindow> window;
    std::optional<GlDevice> graphics;
    try {
        display.emplace();
        Screen::Facts facts{.width = options.width, .height = options.height};
        if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            facts.displayWidth = mode.w;
            facts.displayHeight = mode.h;
        }
        screenKnown.set_value(facts);
        window.emplace(std::string(Application::ProductName), options.width, options.height,
                       GlWindow::Mode::Shown);
        graphics.emplace(window->KeepsPixels());
        // Meanwhile the first scene's pages are still decoding, which the first frame waits for.
        graphics->WarmPrograms();
    } catch (...) {
        // A game that has not started yet never does; one that has ends with the engine.
        screenKnown = {};
        starting.wait();
        throw;
    }
    // Rethrows whatever stopped the start, so below this line both the engine and the loop exist.
    starting.get();
    // Said only now, after anything that would keep the game from starting.
    if (!speakers)
        LogWarning("No audio device: the game runs silent");
    loop->SetWindow(*window);
    loop->Run(*graphics);
}

} // namespace wisp
