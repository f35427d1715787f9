#pragma once

#include "city/super_events/LocationSuperEvent.h"

namespace wisp {

class IVoiceManager;
class LevelChanger;

/// The Suburb's super event: roofs are on fire, and once they are out a sooty house wants washing.
class LocationSuperEventFire : public LocationSuperEvent {
public:
    void Describe(Fields& fields) override;

private:
    void GeneratedState() override;
    void CompletedPhase1State(bool sendAnalytics) override;

    LevelChanger* _levelChanger = nullptr;
    IVoiceManager* _voiceManager = nullptr;
};

} // namespace wisp
