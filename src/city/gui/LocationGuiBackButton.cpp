/*
 * Answers a tap on the street's exit: it asks for an interstitial if one is due, uses up a
 * required transition and leaves the change of level to LevelChangerButton. Once the location
 * controller reports a pick, taps are ignored, and nothing here turns them on again.
 */
#include "city/gui/LocationGuiBackButton.h"

#include "city/moves/LocationTransitionController.h"
#include "city/street/LocationController.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IMonetizationController.h"

namespace wisp {

WISP_COMPONENT(LocationGuiBackButton);

void LocationGuiBackButton::Describe(Fields& fields) {
    LevelChangerButton::Describe(fields);
    fields.Injected(_monetizationController)
        .Injected(_transitionController)
        .Injected(_adsServices)
        .Injected(_locationController)
        .Injected(_advertismentController)
        .Injected(_input);
}

void LocationGuiBackButton::OnActivate() {
    LevelChangerButton::OnActivate();
    Listen(_locationController->OnPickedEvent, [this] {
        _isActive = false;
        SetColliderState(false);
    });
}

void LocationGuiBackButton::Action() {
    if (!_isActive || !_input->IsEnabled())
        return;
    // With CustomPriority1 every exit asks for the ad, otherwise only one for which
    // EndGameAdsShowed is false. The exit goes on in the same call.
    if (_monetizationController->MonetizationType() == MonetizationType::CustomPriority1 ||
        !_adsServices->EndGameAdsShowed())
        _advertismentController->Show(AdType::Interstitial, {});
    if (_transitionController->IsTransitionRequired())
        _locationController->ConsumeTransition();
    LevelChangerButton::Action();
}

} // namespace wisp
