/*
 * Runs the banner on a timer: Tick adds up frame time and, at each full interval, shows or hides
 * the banner by availability. Show has to succeed once before SetRotationState has any effect,
 * which keeps the advertisement-init event from starting the rotation too early. Unlocking
 * everything or disabling ads hides the banner and stops the rotation.
 */
#include "ads/rules/AdvertismentBannerController.h"

#include "ads/AdsLog.h"
#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IContentService.h"

namespace wisp {

void AdvertismentBannerController::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_contentService).Injected(_adBehavior).Injected(_bannerPause);
}

void AdvertismentBannerController::Initialize() {
    _debugService->Log(AdsLogTag, "AdvertismentBannerController start initialize");
    _contentService->OnUnlockAll.Subscribe(this, &AdvertismentBannerController::HideBanners);
    _contentService->OnAdsDisabled.Subscribe(this, &AdvertismentBannerController::HideBanners);
    _adBehavior->OnAdvertismentInit.Subscribe(this, [this] { SetRotationState(true); });
}

void AdvertismentBannerController::Tick() {
    // The timer keeps its value while the rotation is off or paused: 20 seconds gathered before a
    // pause leave 13 of the 33 to go after it.
    if (!_rotationEnabled || _bannerPause->Paused())
        return;
    _timer += Time().Delta();
    if (_timer < BannerRotationTime)
        return;
    // Starts again from zero and drops any excess, so a long frame never brings two steps in a
    // row.
    _timer = 0;
    if (_adBehavior->IsAvailable(AdType::Banner))
        _adBehavior->Show(AdType::Banner, "");
    else
        _adBehavior->Hide(AdType::Banner);
}

void AdvertismentBannerController::Show() {
    // A refused call leaves _initiated false, so a later Show can still succeed. After a success,
    // further calls do nothing.
    if (_initiated || _contentService->BuildType() == BuildType::Premium || !_contentService->AdsEnabled() ||
        _contentService->IsUnlockAll())
        return;
    _debugService->Log(AdsLogTag, "Banner show", IDebugService::Red);
    _initiated = true;
    SetRotationState(true);
}

void AdvertismentBannerController::SetRotationState(bool state) {
    if (!_initiated)
        return;
    _rotationEnabled = state;
    _debugService->Log(AdsLogTag, state ? "Banner rotation statred" : "Banner rotation stoped",
                       IDebugService::Red);
    OnRotationStateChanged();
}

void AdvertismentBannerController::HideBanners() {
    _debugService->Log(AdsLogTag, "Banner hide", IDebugService::Red);
    // Runs even if Show never succeeded; the call after it is then ignored.
    _adBehavior->Hide(AdType::Banner);
    SetRotationState(false);
}

} // namespace wisp
