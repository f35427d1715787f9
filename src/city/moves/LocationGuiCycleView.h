#pragma once

#include "engine/core/Component.h"
#include "framework/core/SerializedPrefs.h"

namespace wisp {

class ISessionService;
class LinearProgressBar;
class ParticleSystem;

/// One segment of a LocationGuiCyclesPanel. It remembers what it last showed, so that it can be seen to grow
/// from there in a later scene.
class LocationGuiCycleView : public Component {
public:
    void Describe(Fields& fields) override;

    /// It never goes down.
    void SetValue(float value, bool returnFromEvent);
    /// Shows from the next scene on.
    void ForceReset() { _cachedValue->SetValue(0); }

private:
    void OnInjected() override;
    void OnCreate() override;
    void FrameUpdate() override;

    void Grow(float value);

    ISessionService* _sessionService = nullptr;
    Preferences* _preferences = nullptr;
    Handle<LinearProgressBar> _linearProgressBar;
    Handle<ParticleSystem> _progressParticles;
    Handle<ParticleSystem> _circleParticles;
    /// Shows while the segment is full.
    Handle<Object> _fullMark;
    int _id = 0;
    std::optional<SerializedPrefsFloat> _cachedValue;
};

} // namespace wisp
