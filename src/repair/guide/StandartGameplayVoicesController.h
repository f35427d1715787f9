#pragma once

#include "engine/core/Component.h"

namespace wisp {

class GameplayCharacterController;
class GameplayGuide;
class ISoundManager;
class IVoiceManager;

/// Answers every good and every wrong move.
class StandartGameplayVoicesController : public Component {
public:
    void Describe(Fields& fields) override;

    /// A chime as a rule, now and then praise, and more rarely a visit from the character.
    void SayGoodAction();
    void SayBadAction();

private:
    void OnDeactivate() override;

    /// Any of the keys but the one said last.
    void SayOneOf(std::vector<std::string> keys, std::string& previous);

    GameplayGuide* _guide = nullptr;
    GameplayCharacterController* _character = nullptr;
    ISoundManager* _soundManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    std::vector<std::string> _goodAction;
    std::vector<std::string> _badAction;
    std::string _goodTapSFX = "s_goodTap";

    std::string _prevGoodAction;
    std::string _prevBadAction;
    int _counterGoodTap = 0;
};

} // namespace wisp
