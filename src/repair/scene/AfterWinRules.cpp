/*
 * Decides what follows the win popup. Apply counts the completed events and asks PromptAfter for a
 * prompt; if one is due and its popup exists, the ads wait until that popup closes. Otherwise the
 * ads are tried at once, and the big icon is offered only when ShowEndGameAds returns false.
 */
#include "repair/scene/AfterWinRules.h"

#include "city/progress/ILocationService.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IBigIconController.h"
#include "framework/neighbours/IRateController.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/push/PushController.h"

namespace wisp {
namespace {

/// A prompt comes after the `first` win, and then after every so many.
struct Rhythm {
    int first;
    int every;

    // Works only while `first` is below `every`, because a remainder never reaches the divisor.
    // With {3, 4} it is due after wins 3, 7 and 11.
    bool IsDue(int wins) const { return wins % every == first; }
};

constexpr Rhythm RateOnIPhone{3, 4};
constexpr Rhythm RateOnAndroid{2, 10};
constexpr Rhythm Reminder{1, 4};
constexpr int WinsWithoutBigIcon = 8;

} // namespace

WISP_COMPONENT(AfterWinRules);

void AfterWinRules::Describe(Fields& fields) {
    fields.Injected(_application)
        .Injected(_sessionService)
        .Injected(_locationService)
        .Injected(_popupManager);
    fields.Injected(_rateController)
        .Injected(_pushController)
        .Injected(_bigIconController)
        .Injected(_adsServices);
}

void AfterWinRules::Apply() {
    const int wins = _locationService->TotalCompletedEventsCount();
    const PopupId prompt = PromptAfter(wins);
    // A popup that cannot open would never close either.
    if (prompt != PopupId::None && _popupManager->IsPopupExist(prompt)) {
        // Other popups may close while the prompt is up, so only the prompt's own closing leads on
        // to the ads.
        _popupManager->OnPopupClose.Subscribe(this, [this, prompt](PopupId closed) {
            if (closed != prompt)
                return;
            _popupManager->OnPopupClose.Unsubscribe(this);
            _adsServices->ShowEndGameAds();
        });
        _popupManager->ShowPopup(prompt);
        return;
    }

    // Eight wins still keep the icon unavailable and the ninth allows it. This must be settled
    // before TryToShow.
    _bigIconController->SetAvailable(wins > WinsWithoutBigIcon);
    if (!_adsServices->ShowEndGameAds())
        _bigIconController->TryToShow({});
}

PopupId AfterWinRules::PromptAfter(int wins) const {
    if (IsSuperEvent(_sessionService->SelectedEvent()))
        return PopupId::None;
    if (_rateController->IsVotingAvailibale() && IsRateDue(wins))
        return PopupId::Rate;
    // Rating is asked about first, though the present rhythms never meet: the reminder falls on
    // wins 1, 5 and 9, rating on 3, 7 and 11 or on 2, 12 and 22.
    return !_pushController->IsAvailable() && Reminder.IsDue(wins) ? PopupId::Push : PopupId::None;
}

bool AfterWinRules::IsRateDue(int wins) const {
    const RuntimePlatform platform = _application->Platform();
    return (platform == RuntimePlatform::IPhone && RateOnIPhone.IsDue(wins)) ||
           (platform == RuntimePlatform::Android && RateOnAndroid.IsDue(wins));
}

} // namespace wisp
