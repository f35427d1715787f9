#pragma once

#include "engine/core/Component.h"

namespace wisp {

class AbstractInstrument;
class GameplayController;
class GameplayPanel;
class ILocationService;
class ISessionService;
class IVoiceManager;
class TrashBasket;

/// Shows a child who is stuck where a tool goes, and marks a target for the tool in the hand.
class GameplayGuide : public Component {
public:
    static constexpr float HelpWaitingTime = 10;

    void Describe(Fields& fields) override;

    /// The child has made progress.
    void ResetTimer() { _timer = 0; }
    void ShowTargetMarker(const AbstractInstrument& instrument, Transform& marker);
    void StopTargetMarker(Transform& marker);

private:
    void FrameUpdate() override;

    void ShowHelp();
    void SayTip(const AbstractInstrument& instrument);

    ISessionService* _sessionService = nullptr;
    ILocationService* _locationService = nullptr;
    GameplayPanel* _panel = nullptr;
    GameplayController* _gameplayController = nullptr;
    TrashBasket* _trashBasket = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    float _timer = 0;
};

} // namespace wisp
