#pragma once

#include "engine/core/Service.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace wisp {

/// Runs the game faster. Its only state is the clock's scale.
class DebugSpeedHack : public Service {
public:
    static constexpr float Speed = 5;
    static constexpr float TopSpeed = 10;

    bool Enabled() const { return TimeScale() > 1; }
    void SetState(bool state) { SetTimeScale(state ? Speed : 1); }
    float TimeScale() const { return Time().Scale(); }
    void SetTimeScale(float scale) { Time().SetScale(std::clamp(scale, 1.0f, TopSpeed)); }
};

} // namespace wisp
