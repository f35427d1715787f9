/*
 * Declares the service that takes the player from a game back to Locations, with or without an
 * interstitial. The access type of the game has to be set before the exit, since the decision
 * reads it at that moment.
 */
#pragma once

#include "engine/core/Service.h"
#include "framework/neighbours/IAdsServices.h"

namespace wisp {

class IAdvertismentController;
class ICompletedEventsCounter;
class IMonetizationController;
class ISessionService;
class LevelChanger;

/// The interstitials on the way out of a repair game, by monetisation type.
class AdsServices : public Service, public IAdsServices, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    EventAccessType LastGameplayAccessType() const { return _lastGameplayAccessType; }
    void SetLastGameplayAccessType(EventAccessType accessType) override {
        _lastGameplayAccessType = accessType;
    }
    bool EndGameAdsShowed() const override { return _endGameAdsShowed; }

    bool ShowEndGameAds() override;
    bool ShowBackButtonAds() override;
    /// Without an ad.
    void BackFromGame();

private:
    // Guards both exits, while IsEndGameAdDue adds a second condition to the end-of-game one
    // alone.
    bool MayInterrupt() const;
    bool IsEndGameAdDue() const;
    bool Leave(bool withInterstitial);

    LevelChanger* _levelChanger = nullptr;
    ISessionService* _sessionService = nullptr;
    ICompletedEventsCounter* _progress = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    // Counts as free until a caller sets it, so an exit before that is not held back by the access
    // type.
    EventAccessType _lastGameplayAccessType = EventAccessType::free;
    bool _endGameAdsShowed = false;
};

} // namespace wisp
