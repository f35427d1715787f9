/*
 * Keeps a list of lock objects and has the banner paused while the list is not empty. Popups and
 * full-screen cross-promotion go through the same Pause and Resume as outside callers, with the
 * popup manager and the ad behaviour as their keys. A popup's lock is taken at once but released
 * only after a delay, so the banner does not flash up between two popups.
 */
#include "ads/rules/AdvertismentBannerPause.h"

#include "engine/core/Core.h"
#include "framework/neighbours/AdvertismentSettings.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {

namespace {

constexpr float ResumeSeconds = 1;

bool IsFullScreenCrosspromo(const std::string& id, AdType adType) {
    // Both tests are needed, as the id alone could belong to a banner. The search is
    // case-sensitive.
    return (adType == AdType::Interstitial || adType == AdType::Rewarded) &&
           id.find("Crosspromo") != std::string::npos;
}

} // namespace

void AdvertismentBannerPause::Describe(Fields& fields) {
    fields.Injected(_popupManager).Injected(_levelChanger).Injected(_adBehavior);
}

void AdvertismentBannerPause::OnInjected() {
    _popupManager->OnPopupShow.Subscribe(this, &AdvertismentBannerPause::PopupShowHandler);
    _popupManager->OnPopupHide.Subscribe(this, &AdvertismentBannerPause::PopupHideHandler);
    _popupManager->OnPopupClose.Subscribe(this, &AdvertismentBannerPause::PopupHideHandler);
    // A change of scene takes the popups away without closing them.
    _levelChanger->OnStartLoad.Subscribe(this, &AdvertismentBannerPause::PopupHideHandler);
    _adBehavior->OnShowed.Subscribe(this, [this](const std::string& id, AdType adType, const std::string&) {
        if (IsFullScreenCrosspromo(id, adType))
            Pause(_adBehavior);
    });
    _adBehavior->OnClosed.Subscribe(this, [this](const std::string& id, AdType adType) {
        if (IsFullScreenCrosspromo(id, adType))
            Resume(_adBehavior);
    });
}

void AdvertismentBannerPause::Pause(const void* lockObject) {
    // An object holds one lock however often it pauses, so a single Resume releases it.
    if (!IsPausedByObject(lockObject))
        _lockObjects.push_back(lockObject);
    _adBehavior->SetBannerPause(true);
}

void AdvertismentBannerPause::Resume(const void* lockObject) {
    // An object without a lock changes nothing here. If popups and cross-promotion both hold one,
    // the first Resume passes true and the second false.
    if (std::erase(_lockObjects, lockObject) > 0)
        _adBehavior->SetBannerPause(Paused());
}

bool AdvertismentBannerPause::IsPausedByObject(const void* lockObject) const {
    return std::ranges::find(_lockObjects, lockObject) != _lockObjects.end();
}

void AdvertismentBannerPause::PopupShowHandler(PopupId popupId) {
    if (!AdvertismentSettings::HidesBanner(popupId))
        return;
    // Calls off a resume that is still waiting: if one popup hides at 0 s and another that hides
    // the banner shows at 0.5 s, the callback at 1 s finds the flag false.
    _needResume = false;
    Pause(_popupManager);
}

void AdvertismentBannerPause::PopupHideHandler() {
    _needResume = true;
    AfterUnscaled(ResumeSeconds, [this] {
        // The last popup is checked as well, since the one that went away may not be the one that
        // hides the banner. Several waiting callbacks do no harm, because only the first finds a
        // lock to release.
        if (_needResume && !AdvertismentSettings::HidesBanner(_popupManager->LastPopupId()))
            Resume(_popupManager);
    });
}

} // namespace wisp
