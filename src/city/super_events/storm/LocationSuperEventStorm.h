#pragma once

#include "city/super_events/LocationSuperEvent.h"

namespace wisp {

class ISoundManager;
class IVoiceManager;

/// The Docks' super event: a storm scatters the cargo, and the crane who gathers it wears herself out.
class LocationSuperEventStorm : public LocationSuperEvent {
public:
    void Describe(Fields& fields) override;

private:
    void OnDeactivate() override;
    void FrameUpdate() override;
    void GeneratedState() override;
    void CompletedPhase1State(bool sendAnalytics) override;
    void BreakStorm();
    void StartZones();

    ISoundManager* _soundManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    /// The weather, and the zones in it.
    Handle<Object> _storm;
    /// The crane on the quay, who is not there while she flies.
    Handle<Object> _crane;
    /// She waits for her repair, in rounds of WaitForTipTime; unlike the cat's, the wait asks for nothing.
    bool _activated = false;
    float _waitForTipTimer = 0;
};

} // namespace wisp
