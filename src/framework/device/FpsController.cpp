/*
 * Applies the default frame rate at the start, then chooses a rate again at each OnEndLoad of the
 * level changer. Both go through SetFps, which guards the range.
 */
#include "framework/device/FpsController.h"

#include "engine/core/Core.h"
#include "engine/graphics/Screen.h"
#include "framework/logging/IDebugService.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

namespace {

constexpr std::string_view LogTag = "FPS";

} // namespace

void FpsController::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_levelChanger).Injected(_screen);
}

void FpsController::Initialize() {
    _levelChanger->OnEndLoad.Subscribe(this, &FpsController::LoadHandler);
    _screen->SetSleepTimeout(Screen::NeverSleep);
    SetFps(DefaultTargetFps);
}

int FpsController::TargetFps() const {
    return _screen->TargetFrameRate();
}

void FpsController::SetFps(int fps) {
    // Both ends are allowed: 20 and 60 pass, 19 and 61 are refused.
    if (fps < MinTargetFpsValue || fps > MaxTargetFpsValue) {
        _debugService->Log(
            LogTag,
            fmt::format("Target fps value is not correct, valid values are in the range [{}..{}]",
                        MinTargetFpsValue, MaxTargetFpsValue),
            IDebugService::Red);
        return;
    }
    _screen->SetTargetFrameRate(fps);
    // Logs what the screen reports back, not the argument.
    _debugService->Log(LogTag, fmt::format("Set fps value: {}", TargetFps()));
}

void FpsController::LoadHandler(LevelId level) {
    const auto& rates = GetWorld().Shared<FpsSettings>().scenesFpsSettings;
    // A level without an entry returns to the default, so the rate of the level before does not
    // carry over.
    SetFps(rates.contains(level) ? rates.at(level) : DefaultTargetFps);
}

} // namespace wisp
