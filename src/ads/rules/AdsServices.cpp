/*
 * Decides whether leaving a game brings an interstitial, and then leaves. Both Show methods work
 * out a yes or no and hand it to Leave, which asks for the ad if need be, starts the load of
 * Locations in either case and returns the decision. The end-of-game exit has to pass the win
 * count as well, while the back button needs only MayInterrupt.
 */
#include "ads/rules/AdsServices.h"

#include "ads/rules/ICompletedEventsCounter.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

namespace {

/// An interstitial follows every so many wins in a location, or none.
std::optional<int> WinsPerInterstitial(MonetizationType type) {
    switch (type) {
    case MonetizationType::AdsPriorityInter:
    case MonetizationType::CustomPriority1:
        return 1;
    case MonetizationType::AdsPriority:
    case MonetizationType::CustomPriority2:
        return 2;
    case MonetizationType::Unknown:
    case MonetizationType::SubPriority:
        return 3;
    case MonetizationType::AdsPriorityReward:
        return 9;
    default:
        // No value means that the end of a game never brings an ad for this type; the back button
        // does not look at this number.
        return std::nullopt;
    }
}

} // namespace

void AdsServices::Describe(Fields& fields) {
    fields.Injected(_levelChanger)
        .Injected(_sessionService)
        .Injected(_progress)
        .Injected(_advertismentController)
        .Injected(_monetizationController);
}

void AdsServices::Initialize() {
    _levelChanger->OnEndLoad.Subscribe(this, [this](LevelId level) {
        // The flag outlives the load of Locations, so it can still be read there after the exit.
        // The end of any other level's load clears it.
        if (level != LevelId::Locations)
            _endGameAdsShowed = false;
    });
}

bool AdsServices::ShowEndGameAds() {
    return Leave(MayInterrupt() && IsEndGameAdDue());
}

bool AdsServices::ShowBackButtonAds() {
    return Leave(MayInterrupt());
}

void AdsServices::BackFromGame() {
    _levelChanger->StartLoadLevel(LevelId::Locations, true);
}

bool AdsServices::MayInterrupt() const {
    // A game that was opened by an ad is not followed by another, but for one type.
    return _lastGameplayAccessType == EventAccessType::free ||
           _monetizationController->MonetizationType() == MonetizationType::CustomPriority1;
}

bool AdsServices::IsEndGameAdDue() const {
    const std::optional<int> wins = WinsPerInterstitial(_monetizationController->MonetizationType());
    // The empty case is tested first, because *wins may only be read when there is a value. With 2
    // wins per ad, totals of 2 and 4 pass and 3 does not; a total of 0 passes too.
    return wins && !IsSuperEvent(_sessionService->SelectedEvent()) &&
           _progress->RealCompletedGameEvents(_sessionService->SelectedLocation()) % *wins == 0;
}

bool AdsServices::Leave(bool withInterstitial) {
    if (withInterstitial) {
        _endGameAdsShowed = true;
        // The ad is asked for before the scene change starts. The returned true means that it was
        // requested, not that it came up.
        _advertismentController->Show(AdType::Interstitial, "");
    }
    BackFromGame();
    return withInterstitial;
}

} // namespace wisp
