#pragma once

#include "engine/core/Service.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace wisp {

/// Runs the game faster. Its only state is the clock's scale.
class DebugSpeedHack : public Service, public ITickable {
public:
    static constexpr float Speed = 5;
    static constexpr float TopSpeed = 10;
    /// How long a switch would be held off after the last; no switch starts it.
    static constexpr float CooldownTime = 0.5f;

    bool Enabled() const { return TimeScale() > 1; }
    void SetState(bool state) { SetTimeScale(state ? Speed : 1); }
    float TimeScale() const { return Time().Scale(); }
    void SetTimeScale(float scale) { Time().SetScale(std::clamp(scale, 1.0f, TopSpeed)); }

    void Tick() override {
        if (IsCooldown())
            _cooldownTimer -= Time().UnscaledDelta();
    }

private:
    bool IsCooldown() const { return _cooldownTimer > 0; }

    float _cooldownTimer = 0;
};

} // namespace wisp
