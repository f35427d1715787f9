#include "FrameMeter.h"

#include "Bench.h"
#include "Measure.h"
#include "drive/Driver.h"
#include "engine/core/Object.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/Texture.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/scenes/LoadscreenManager.h"

#include <algorithm>
#include <thread>

namespace wisp {
namespace {

/// Drawing them all would take as long as playing does.
constexpr long FramesBetweenDrawings = 150;
/// Each scene's first measured frame comes so many frames after it first shows, so that one which the player
/// passes quickly is measured too.
constexpr long FirstDrawing = 30;
/// A frame is held to the middle of the layers drawn after the last so many measured frames, itself among
/// them.
constexpr size_t LayersHeld = 9;

bool HasNewTexture(const DrawList& list) {
    return !list.Expected().empty() || std::ranges::any_of(list.Batches(), [](const DrawList::Batch& batch) {
        return batch.texture && !batch.texture->IsOnDevice();
    });
}

void Raise(double& most, double value) {
    most = std::max(most, value);
}

} // namespace

FrameMeter::FrameMeter(Bench& bench, Driver& driver) : _bench(bench), _driver(driver) {
    driver.StepWith([this](Engine& engine) { Step(engine); });
}

void FrameMeter::Step(Engine& engine) {
    const Handle sceneBefore(&engine.GetWorld().SceneServices().Root());
    auto& renderSystem = _driver.Get<RenderSystem>();
    const DrawList* list = nullptr;
    double updateMs = 0, wholeUpdateMs = 0;
    double frameMs = Milliseconds(Timer::Occupied, [&] {
        wholeUpdateMs = Milliseconds(Timer::Process, [&] {
            updateMs = Milliseconds(Timer::Thread, [&] {
                engine.Step();
                list = &renderSystem.BuildFrame();
            });
        });
    });

    const std::string name = SceneName();
    Figures& scene = _scenes[name];
    const bool covered = _driver.Get<LoadscreenManager>().IsLoadScreenShowed();
    Schedule& schedule = _schedules[name];
    schedule.shown += !covered;
    // The device draws only what changed since the frame last drawn, so the frame before a measured one is
    // drawn too. A due frame that the drawing would show more than its own changes in, or that uploads a
    // texture, leaves the measurement to the scene's next frame.
    const bool due = !covered && (schedule.owed || schedule.shown % FramesBetweenDrawings == FirstDrawing);
    const bool beforeDue = !covered && (schedule.shown + 1) % FramesBetweenDrawings == FirstDrawing;
    const bool uploads = HasNewTexture(*list);
    const bool drawn = uploads || due || beforeDue;
    const bool measured = due && !uploads && sceneBefore && _drawnBefore == name;
    if (drawn) {
        const double drawingMs = Milliseconds(
            Timer::Process, [&] { frameMs += Milliseconds(Timer::Thread, [&] { _bench.Draw(*list); }); });
        if (measured) {
            // The device draws the frame after the veil whole, as it would after any other.
            _layersMs.push_back(_bench.LayerMilliseconds());
            if (_layersMs.size() > LayersHeld)
                _layersMs.pop_front();
            scene.wholeFramesInLayers.push_back((wholeUpdateMs + drawingMs) /
                                                Percentile({_layersMs.begin(), _layersMs.end()}, 0.5));
        }
        Raise(scene.memoryMiB, ResidentMebibytes());
    }
    if (due)
        schedule.owed = !measured;
    // The veil drawn after a measured frame is what the next frame changes from.
    _drawnBefore = drawn && !covered && !measured ? name : std::string();
    // The game shows a frame each 60th of a second, and a load screen stays for so many of them while the
    // scene's pages decode on other threads; faster, the bench would lift it before they could be ready.
    if (covered) {
        std::this_thread::sleep_until(_lastCovered + std::chrono::duration<double>(Clock::Step));
        _lastCovered = std::chrono::steady_clock::now();
    }
    Raise(scene.drawCalls, static_cast<double>(list->Batches().size()));
    if (!sceneBefore || covered) {
        Raise(scene.loadMs, frameMs);
    } else {
        scene.updatesMs.push_back(updateMs);
        Raise(scene.longestFrameMs, frameMs);
    }
}

std::string FrameMeter::SceneName() const {
    const LevelId level = _driver.Get<LevelChanger>().CurrentLevel();
    if (level == LevelId::Locations)
        return std::string(NameOf(_driver.Get<ISessionService>().SelectedLocation()));
    if (level == LevelId::Gameplay)
        return std::string(NameOf(_driver.Get<ISessionService>().SelectedEvent()));
    return std::string(NameOf(level));
}

} // namespace wisp
