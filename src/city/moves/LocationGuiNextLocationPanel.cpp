/*
 * A press on the signpost becomes a request to the transition controller, which is asked first
 * whether a move is due and then told to make it. The second component is only for show: when it
 * is created it starts loops that run without end, and it shares no state with the button.
 */
#include "city/moves/LocationGuiNextLocationPanel.h"

#include "city/moves/LocationTransitionController.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "services/analytics/WispEventsSender.h"

namespace wisp {
namespace {

constexpr float RockDegrees = -10;
constexpr float RockSeconds = 1.5f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;
constexpr float FlickerSeconds = 0.25f;

} // namespace

WISP_COMPONENT(LocationGuiNextLocationPanel);
WISP_COMPONENT(LocationGuiNextLocAnimation);

void LocationGuiNextLocationPanel::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_transitionController)
        .Injected(_locationService)
        .Injected(_wispEventsSender)
        .Injected(_sessionService)
        .Injected(_levelChanger)
        .Authored("locationId", _locationId);
}

void LocationGuiNextLocationPanel::SelectLocation() {
    if (!_transitionController->IsTransitionRequired())
        return;
    // Sent ahead of the move, so that it reports the location being left.
    _wispEventsSender->WispFunnelsEventsGroup().TransitionToNextLocation(_sessionService->SelectedLocation());
    _transitionController->MakeTransition();
}

void LocationGuiNextLocAnimation::Describe(Fields& fields) {
    fields.Required("char", _char)
        .Required("text", _text)
        .Required("fireIcon", _fireIcon)
        .Required("fireIconParent", _fireIconParent);
}

void LocationGuiNextLocAnimation::OnCreate() {
    RotateLocalTo(*_char, RockDegrees, RockSeconds).Ease(Ease::Linear).Loops(Tween::Forever, LoopType::Yoyo);
    for (Transform* pulsing : {_fireIconParent.Get(), _text.Get()})
        ScaleTo(*pulsing, PulseScale, PulseSeconds).Loops(Tween::Forever, LoopType::Yoyo);
    // A negative x mirrors the flame, and the next flip restores it, so a full flicker takes half
    // a second. The pulse runs on the flame's parent, because two writers to one scale would
    // overwrite each other.
    Every(FlickerSeconds, FlickerSeconds,
          [this] { _fireIcon->SetLocalScale(_fireIcon->LocalScale() * Vec2(-1, 1)); });
}

} // namespace wisp
