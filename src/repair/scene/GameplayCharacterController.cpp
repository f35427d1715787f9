/*
 * Loads the character of the selected location on the first frame and lets it lean into view when
 * ShowChar is called. A location without a template has no character, and ShowChar then does
 * nothing.
 */
#include "repair/scene/GameplayCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"

#include <fmt/core.h>

namespace wisp {
namespace {

constexpr float PeekX = 5.5f;
constexpr float LeanSeconds = 0.5f;
constexpr float CheerSeconds = 1.5f;

} // namespace

WISP_COMPONENT(GameplayCharacterController);

void GameplayCharacterController::Describe(Fields& fields) {
    fields.Injected(_sessionService);
}

void GameplayCharacterController::OnFirstFrame() {
    const std::string path = fmt::format(CharacterResourcesPath, NameOf(_sessionService->SelectedLocation()));
    if (!GetWorld().HasTemplate(path))
        return;
    Object& character = Instantiate(path, &GetObject());
    _currentCharacter = &character.GetTransform();
    _animator = character.GetInChildren<Animator>();
}

void GameplayCharacterController::ShowChar() {
    if (_currentCharacter && _sessionService->SelectedEvent() != EventId::Loc2SuperFire)
        Start(Peek());
}

Routine GameplayCharacterController::Peek() {
    _animator->SetTrigger("Up");
    // OutBack carries the character a little past PeekX before it settles. "Down" follows 2
    // seconds after "Up", 0.5 for the lean and 1.5 for the cheer.
    co_await MoveLocalXTo(*_currentCharacter, PeekX, LeanSeconds).Ease(Ease::OutBack);
    co_await Seconds(CheerSeconds);
    _animator->SetTrigger("Down");
    // Not awaited, so the routine ends while the character is still on its way back.
    MoveLocalXTo(*_currentCharacter, 0, LeanSeconds).Ease(Ease::OutBack);
}

} // namespace wisp
