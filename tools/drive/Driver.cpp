/*
 * Runs a whole engine without a player: it posts input, steps frames, finds what can be touched or
 * read on the screen, and renders pictures on request. Nearly everything that takes game time goes
 * through Step, which also waits for the disk, so a script advances frame by frame at whatever
 * speed the machine allows. Positions given to the touch methods are window pixels, and the
 * finders turn objects into such pixels through the camera that shows them.
 */
#include "drive/Driver.h"

#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "engine/network/Http.h"
#include "engine/pictures/Png.h"
#include "engine/storage/FileWriter.h"
#include "engine/text/Label.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/graphics/GlDevice.h"
#include "platform/desktop/graphics/GlWindow.h"
#include "platform/desktop/network/CurlHttpClient.h"
#include "platform/desktop/video/FfmpegVideoDecoder.h"

#include <chrono>
#include <fmt/core.h>
#include <map>
#include <thread>

namespace wisp {
namespace {

constexpr float TapSeconds = 0.05f;
/// Where in its area a touchable is tried, along each axis.
constexpr float Probes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

long FramesIn(float seconds) {
    // Rounds to the nearest frame: at 60 a second, 0.05 s is 3 frames, and less than half a frame
    // is none.
    return std::lround(seconds * Clock::FramesPerSecond);
}

/// The pixels of the window in which a camera shows a rectangle of an object, if any.
std::optional<Rect> PixelsOf(const Object& object, const Rect& bounds, const Camera& camera) {
    // What remains is the overlap of the object's bounds, the camera's view and the clip; an
    // object without a clip is limited by the view alone.
    const Rect view = camera.View(), clip = Clip::Over(object).value_or(view);
    const Vec2 min = glm::max(bounds.min, glm::max(view.min, clip.min));
    const Vec2 max = glm::min(bounds.max, glm::min(view.max, clip.max));
    if (min.x >= max.x || min.y > max.y)
        return std::nullopt;
    // World y grows upwards and pixel y downwards, so the world's upper left corner gives the
    // rectangle's least pixel.
    return Rect{camera.WorldToScreen({min.x, max.y}), camera.WorldToScreen({max.x, min.y})};
}

} // namespace

// Members are destroyed from the last to the first, so the order matters: the engine goes before
// the network client and video decoder that it was given by address, and the graphics device
// before its window.
struct Driver::Parts {
    std::optional<GlWindow> window;
    std::optional<GlDevice> graphics;
    CurlHttpClient httpClient;
    FfmpegVideoDecoder video;
    std::optional<Engine> engine;
    Application* application = nullptr;
    Http* http = nullptr;
    Input* input = nullptr;
    FileWriter* writer = nullptr;
    std::chrono::duration<double, std::milli> waitedForDisk{0};
    // The last pixel of each finger, from which Slide starts and at which Up lifts.
    std::map<int, Vec2> fingers;
    std::function<void(Engine&)> step = &Engine::Step;
};

Driver::Driver(EngineSetup setup) : _parts(std::make_unique<Parts>()) {
    for (const auto& folder : ResourceFolders())
        setup.resourceFolders.push_back(folder);
    // A caller's own network client is kept, while the video decoder is always the driver's. The
    // setup is a copy, so the caller's stays as it was.
    setup.http = setup.http ? setup.http : &_parts->httpClient;
    setup.video = &_parts->video;
    _parts->engine.emplace(setup);
    // These can be looked up only once the engine exists.
    _parts->application = &Get<Application>();
    _parts->http = &Get<Http>();
    _parts->input = &Get<Input>();
    _parts->writer = &Get<FileWriter>();
    GetWorld().Time().SetWall(StartOfTime);
}

// Defined here because destroying the unique_ptr needs the complete Parts.
Driver::~Driver() = default;

Engine& Driver::GetEngine() const {
    return *_parts->engine;
}

void Driver::Step() {
    // During a pause the wall clock is moved on by hand, one step a call, with no real delay.
    // Otherwise, while a request is out, the thread sleeps for a real step, since a reply takes
    // real time however fast the game runs.
    if (Clock& clock = GetWorld().Time(); _parts->application->IsPaused())
        clock.SetWall(clock.Wall() + Clock::Step);
    else if (_parts->http->IsWaitingForNetwork())
        std::this_thread::sleep_for(std::chrono::duration<double>(Clock::Step));
    // On this clock a child would win faster than any disk keeps up. Waiting before the step too keeps runs
    // repeatable: the step hears how every write asked for before it went.
    WaitForDisk();
    _parts->step(GetEngine());
    // Leaves the writes asked for in this step finished before the caller looks at anything.
    WaitForDisk();
}

void Driver::WaitForDisk() {
    const auto start = std::chrono::steady_clock::now();
    _parts->writer->Wait();
    // Adds to a total that is not reset, so a caller who wants one span has to take the difference
    // of two readings.
    _parts->waitedForDisk += std::chrono::steady_clock::now() - start;
}

double Driver::MillisecondsWaitedForDisk() const {
    return _parts->waitedForDisk.count();
}

void Driver::StepWith(std::function<void(Engine&)> step) {
    // Replaces only the engine's part of Step; the clock handling and disk waits around it stay.
    // The new function has to step the engine itself, and whatever it refers to must last as long
    // as the driver steps.
    _parts->step = std::move(step);
}

void Driver::Wait(float seconds) {
    for (long frame = FramesIn(seconds); frame > 0; --frame)
        Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last: 0.05 s allows 3
    // steps and 4 tests. If it holds at once, no frame passes.
    for (long frame = FramesIn(seconds); !condition(); --frame) {
        if (frame <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Down(Vec2 pixel, int finger) {
    // The pixel is remembered and posted in one expression. The step that follows lets the engine
    // see this touch before another is posted.
    _parts->input->PostTouch({finger, _parts->fingers[finger] = pixel, TouchPhase::Began});
    Step();
}

void Driver::Move(Vec2 pixel, int finger) {
    _parts->input->PostTouch({finger, _parts->fingers[finger] = pixel, TouchPhase::Moved});
    Step();
}

void Driver::Up(int finger) {
    _parts->input->PostTouch({finger, _parts->fingers[finger], TouchPhase::Ended});
    Step();
}

void Driver::Slide(Vec2 to, float seconds, int finger) {
    // Copied, because each Move overwrites the remembered pixel. The finger should already be
    // down, or there is no pixel to start from.
    const Vec2 from = _parts->fingers[finger];
    // At least one move is made, so even a slide of 0 s arrives. From x = 0 to 90 in 3 frames it
    // goes through 30 and 60, and the last share is exactly 1.
    const long frames = std::max(FramesIn(seconds), 1L);
    for (long frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
}

void Driver::Tap(Vec2 pixel) {
    Down(pixel);
    // With the steps of Down and Up, a tap takes 1 + 3 + 1 = 5 frames.
    Wait(TapSeconds);
    Up();
}

void Driver::Tap(std::string_view name) {
    const std::vector<Touchable> named = FindTouchables(name);
    if (named.empty())
        throw std::runtime_error("Nothing named \"" + std::string(name) + "\" can be touched now");
    // Which of them a script meant is anybody's guess.
    if (named.size() > 1)
        throw std::runtime_error(
            fmt::format("{} things named \"{}\" can be touched now", named.size(), name));
    Tap(named.front().point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    Slide(to, seconds);
    Up();
}

void Driver::Back() {
    _parts->input->PostBack();
    Step();
}

void Driver::Type(std::string_view text) {
    _parts->input->PostText(text);
    Step();
}

void Driver::SetPaused(bool paused) {
    GetEngine().SetPaused(paused);
}

std::optional<Driver::Touchable> Driver::AsTouchable(UIItem& item) const {
    const Collider* collider = item.GetObject().Get<Collider>();
    const Camera* camera = Get<Cameras>().Of(item.GetObject());
    if (!collider || !collider->IsActiveAndEnabled() || !camera)
        return std::nullopt;
    if (const auto area = PixelsOf(item.GetObject(), collider->Bounds(), *camera))
        for (const float y : Probes)
            for (const float x : Probes) {
                // The middle is tried first, then the rest of its row, then the other rows, 25
                // points at most. In an area at (100, 200) of size 50 by 20 the first two are
                // (125, 210) and (115, 210). A partly covered item is thus still found, at a point
                // where input lists it first.
                const Vec2 point = area->min + area->Size() * Vec2(x, y);
                if (const auto items = _parts->input->ItemsAt(point);
                    !items.empty() && items.front() == &item)
                    return Touchable{&item, *area, point};
            }
    return std::nullopt;
}

std::vector<Driver::Touchable> Driver::Touchables() const {
    std::vector<Touchable> touchables;
    for (UIItem* item : FindAll<UIItem>())
        if (const auto touchable = AsTouchable(*item))
            touchables.push_back(*touchable);
    return touchables;
}

std::optional<Driver::Touchable> Driver::FindTouchable(const Object& object) const {
    UIItem* item = object.Get<UIItem>();
    return item ? AsTouchable(*item) : std::nullopt;
}

std::optional<Driver::Touchable> Driver::FindTouchable(std::string_view name) const {
    const std::vector<Touchable> named = FindTouchables(name);
    // Takes the first of several, where Tap by name throws.
    return named.empty() ? std::nullopt : std::optional(named.front());
}

std::vector<Driver::Touchable> Driver::FindTouchables(std::string_view name) const {
    // The slash makes the name match whole parts of the path: "Button" fits "Menu/Button" but not
    // "Menu/BigButton", and "Menu/Button" can itself be given as a name.
    const std::string ending = "/" + std::string(name);
    std::vector<Touchable> named;
    for (UIItem* item : FindAll<UIItem>())
        if (item->GetObject().Path().ends_with(ending))
            if (auto touchable = AsTouchable(*item))
                named.push_back(*touchable);
    return named;
}

std::vector<std::string> Driver::Labels() const {
    std::vector<std::string> texts;
    for (const Label* label : FindAll<Label>()) {
        const Camera* camera = Get<Cameras>().Of(label->GetObject());
        // A label counts if some of it lies within the view and its clip. Whether something else
        // is drawn over it is not looked at.
        if (label->IsEnabled() && label->Alpha() > 0 && camera &&
            PixelsOf(label->GetObject(), label->Bounds(), *camera))
            texts.push_back(label->ShownText());
    }
    std::erase(texts, "");
    return texts;
}

Vec2 Driver::PixelOf(const Object& object, std::optional<Vec2> point) const {
    const Camera* camera = Get<Cameras>().Of(object);
    if (!camera)
        throw std::runtime_error("No camera shows " + object.Path());
    // The point is in world coordinates. The result is not clipped, so it can lie outside the
    // window.
    return camera->WorldToScreen(point.value_or(object.GetTransform().Position()));
}

Image Driver::Render(bool whole) {
    // The window and device are made at the first picture, so a run that takes none opens no
    // window here.
    if (!_parts->window) {
        const Screen& screen = Get<Screen>();
        _parts->window.emplace("wisp-drive", screen.Width(), screen.Height(), GlWindow::Mode::Offscreen);
        _parts->graphics.emplace(_parts->window->KeepsPixels());
    }
    // The device draws only what changed since its last frame; forgetting that frame makes it draw
    // everything.
    if (whole)
        _parts->graphics->Forget();
    GetEngine().Draw(*_parts->graphics);
    return _parts->graphics->ReadFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!ReplaceFile(file, EncodePng(Render())))
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace wisp
