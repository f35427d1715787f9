#include "repair/tools/DetailInstrument.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"
#include "repair/FittedPicture.h"
#include "repair/guide/GameplayGuide.h"
#include "repair/scene/GameplayController.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float SizeInSlot = 2.6f;
/// What fits inside the round face of a slot: a long, thin part may reach further than a square one.
constexpr float SlotFace = 3.1f;
constexpr float LargestInHand = 5.5f;
/// Beyond this a small part would blur.
constexpr float LargestScale = 1.6f;
constexpr float ResizeSeconds = 0.2f;
constexpr float WorldReturnDelay = 0.7f;

} // namespace

WISP_COMPONENT(DetailInstrument);

void DetailInstrument::Describe(Fields& fields) {
    AbstractInstrument::Describe(fields);
    fields.Injected(_soundManager).Required("picture", _picture).Argument(_detail);
}

void DetailInstrument::OnCreate() {
    AbstractInstrument::OnCreate();
    GetObject().SetName(_detail.picture.substr(_detail.picture.rfind('/') + 1));
    _picture->Show(_detail.picture);
    _picture->GetTransform().SetLocalScale(ScaleIn(IdleState));
}

float DetailInstrument::ScaleIn(State state) const {
    const float inSlot = std::min(
        std::max(_picture->ScaleToFit(SizeInSlot), _picture->ScaleToFitRound(SlotFace)), LargestScale);
    // In the hand a large part has its true size, so that the child sees it fit its gap.
    const float trueSize = std::min(_picture->ScaleToFit(LargestInHand), 1.0f);
    return state == IdleState ? inSlot : std::max(inSlot, trueSize);
}

void DetailInstrument::SetState(State state) {
    AbstractInstrument::SetState(state);
    if (std::exchange(_state, state) != state)
        _resize.Start(ScaleTo(_picture->GetTransform(), ScaleIn(state), ResizeSeconds));
}

void DetailInstrument::OnTargetPlace(AbstractAction& target) {
    if (std::exchange(_attached, true))
        return;
    AbstractInstrument::OnTargetPlace(target);
    _soundManager->PlaySfx("s_partFitted");
    _guide->ResetTimer();
    MoveTo({Vec2(target.GetTransform().Position()), GetTransform().Position().z}, ResizeSeconds);
    Hide(false);
    After(WorldReturnDelay, [this] { _gameplayController->MoveRootTo(); });
    EndDragEvent();
}

} // namespace wisp
