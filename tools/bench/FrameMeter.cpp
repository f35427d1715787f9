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
    double updateMs = 0;
    double frameMs = Milliseconds(Timer::Occupied, [&] {
        updateMs = Milliseconds(Timer::Thread, [&] {
            engine.Step();
            list = &renderSystem.BuildFrame();
        });
    });

    Figures& scene = _scenes[SceneName()];
    const bool covered = _driver.Get<LoadscreenManager>().IsLoadScreenShowed();
    // The device draws only what changed since the frame before, so that one is drawn too.
    const bool measured = ++_frame % FramesBetweenDrawings == 0;
    const bool beforeMeasured = (_frame + 1) % FramesBetweenDrawings == 0;
    if (const bool uploads = HasNewTexture(*list); uploads || measured || beforeMeasured) {
        const double drawingMs = Milliseconds(
            Timer::Process, [&] { frameMs += Milliseconds(Timer::Thread, [&] { _bench.Draw(*list); }); });
        if (measured && !uploads && !covered)
            scene.drawingsMs.push_back(drawingMs);
        Raise(scene.memoryMiB, ResidentMebibytes());
    }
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
