#pragma once

#include "city/super_events/LocationSuperEvent.h"

namespace wisp {

class ISoundManager;
class IVoiceManager;

/// The Avenue's super event: a kitten is lost, and once its posters are up it is heard mewing.
class LocationSuperEventCat : public LocationSuperEvent {
public:
    void Describe(Fields& fields) override;

private:
    void StartState() override;
    void GeneratedState() override;
    void CompletedPhase1State(bool sendAnalytics) override;

    void StartZones();
    void CallToSearch();
    void RepeatingMeow();
    void PlaySearchTip();

    ISoundManager* _soundManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    /// The kitten in the street, who is not there while it is lost.
    Handle<Object> _cat;
};

} // namespace wisp
