#pragma once

#include "engine/core/Service.h"
#include "framework/ids/LevelId.h"

#include <map>

namespace wisp {

class IDebugService;
class LevelChanger;
class Screen;

/// Class-wide state: the scenes that want another frame rate than the default. None of ours does.
struct FpsSettings {
    std::map<LevelId, int> scenesFpsSettings;
};

/// Sets the rate at which each scene is drawn, and keeps the screen from dimming. The game itself steps at
/// 60 Hz whatever the rate.
class FpsController : public Service, public IInitializable {
public:
    static constexpr int DefaultTargetFps = 60;
    static constexpr int HighTargetFps = 60;
    static constexpr int MinTargetFpsValue = 20;
    static constexpr int MaxTargetFpsValue = 60;

    void Describe(Fields& fields) override;
    void Initialize() override;

    int TargetFps() const;
    /// A rate outside the range is logged and changes nothing.
    void SetFps(int fps);

private:
    void LoadHandler(LevelId level);

    IDebugService* _debugService = nullptr;
    LevelChanger* _levelChanger = nullptr;
    Screen* _screen = nullptr;
};

} // namespace wisp
