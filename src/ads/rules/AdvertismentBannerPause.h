#pragma once

#include "engine/core/Service.h"
#include "framework/ids/AdType.h"
#include "framework/ids/PopupId.h"
#include "framework/neighbours/IBannerPause.h"

namespace wisp {

class IAdBehavior;
class LevelChanger;
class PopupManager;

/// Holds the banner back for as long as anybody has a lock on it. It takes two by itself: for the popups that
/// hide the banner, and for full-screen cross-promotion, which the game draws and a banner would cover.
class AdvertismentBannerPause : public Service, public IBannerPause {
public:
    void Describe(Fields& fields) override;

    void Pause(const void* lockObject) override;
    void Resume(const void* lockObject) override;
    bool IsPausedByObject(const void* lockObject) const;
    bool Paused() const { return !_lockObjects.empty(); }

private:
    void OnInjected() override;
    void PopupShowHandler(PopupId popupId);
    void PopupHideHandler();

    PopupManager* _popupManager = nullptr;
    LevelChanger* _levelChanger = nullptr;
    IAdBehavior* _adBehavior = nullptr;
    std::vector<const void*> _lockObjects;
    bool _needResume = false;
};

} // namespace wisp
