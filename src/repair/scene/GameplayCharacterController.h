#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Animator;
class ISessionService;

/// The location's character, who waits beyond the left edge of the view and leans in to cheer.
class GameplayCharacterController : public Component {
public:
    static constexpr std::string_view CharacterResourcesPath = "Gameplay/Characters/{0}Char";

    void Describe(Fields& fields) override;

    void ShowChar();

private:
    void OnFirstFrame() override;
    Routine Peek();

    ISessionService* _sessionService = nullptr;
    Handle<Transform> _currentCharacter;
    Handle<Animator> _animator;
};

} // namespace wisp
