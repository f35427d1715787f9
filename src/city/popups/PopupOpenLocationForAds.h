#pragma once

#include "framework/ids/AdType.h"
#include "framework/ids/LocationId.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

class BaseEventsSender;
class IAdvertismentController;
class IInternetConnection;
class ILocationService;
class SpriteRenderer;

namespace UserData {
class User;
}

/// The hero walks a step for each ad that is watched, and the last step unlocks the location. Its argument,
/// a `Callback<>`, runs as it closes unlocked, whoever closes it.
class PopupOpenLocationForAds : public PopupScreenWindow {
public:
    static constexpr const char* RewardTag = "UnlockLocation";

    void Describe(Fields& fields) override;

    void StartAds();

private:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnShow(Callback<> callback) override;
    void OnHide(Callback<> callback) override;

    void RewardHandler(const std::string& zone, const std::string& tag);
    void AdClosedHandler(const std::string& zone, AdType adType);
    /// Takes the figure to that waypoint.
    void Refresh(int id, float time);
    void ShowProgressBar();
    void ShowRequestBubble();
    void SetIndicatorWidth(float width);
    void Unlock();
    int& AdsWatched() const;
    bool IsUnlocked() const;

    IInternetConnection* _internetConnection = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    UserData::User* _user = nullptr;
    ILocationService* _locationService = nullptr;
    BaseEventsSender* _baseEventsSender = nullptr;
    LocationId _locationId = LocationId::None;
    /// The marks and the pieces of path of the steps already walked.
    std::vector<Handle<Object>> _progressBarTop;
    std::vector<Handle<Object>> _progressPath;
    /// One for each count of ads, from none on.
    std::vector<Handle<Object>> _pathWps;
    Handle<Transform> _character;
    Handle<Transform> _bubble;
    Handle<Transform> _progressBar;
    Handle<SpriteRenderer> _progressBarIndicator;
    Callback<> _unlockCallback;
    bool _rewardReceived = false;
    bool _adsBlocked = false;
};

class PopupOpenLocationForAdsButton : public AbstractButton {
    void ButtonAction() override;
};

} // namespace wisp
