/*
 * Counts the time during which nothing happens on screen and asks for an interstitial when it
 * reaches the configured length. Tick first asks IsIdle, which reads touches, the current level,
 * the last popup and the full-screen flag that the ad events keep. The timer and that flag
 * together keep requests apart.
 */
#include "ads/rules/AdvertismentShowWithCooldown.h"

#include "ads/AdsLog.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/AdvertismentSettings.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

#include <fmt/format.h>

namespace wisp {

void AdvertismentShowWithCooldown::Describe(Fields& fields) {
    fields.Injected(_advertismentController)
        .Injected(_debugService)
        .Injected(_levelChanger)
        .Injected(_popupManager)
        .Injected(_monetizationController)
        .Injected(_input);
}

void AdvertismentShowWithCooldown::Initialize() {
    _advertismentController->OnShowed.Subscribe(
        this, [this](const std::string&, AdType adType, const std::string&) {
            // Banners are left out, since they are up during normal play and would otherwise stop
            // the count.
            if (adType != AdType::Banner)
                _fullscreenAdsShowed = true;
        });
    _advertismentController->OnClosed.Subscribe(this, [this](const std::string&, AdType adType) {
        if (adType != AdType::Banner)
            _fullscreenAdsShowed = false;
    });
}

void AdvertismentShowWithCooldown::Tick() {
    // A single busy tick throws away all the time gathered, so separate quiet spells do not add
    // up.
    if (!IsIdle())
        return ResetTimer();
    _timer += Time().Delta();
    // The last two conditions hold back the request but not the count. Once they lift, the ad can
    // come on the next idle tick.
    if (_timer < AdvertismentSettings::InterstitialAutoShowTimeInSeconds || _disabledForDebug ||
        _monetizationController->TeacherApproved())
        return;
    _debugService->Log(AdsLogTag, fmt::format("Show advertisment with cooldown {}", _timer));
    // Reset before the request, so if no ad comes up, the next attempt still waits for a full
    // interval.
    ResetTimer();
    _advertismentController->Show(AdType::Interstitial, "");
}

void AdvertismentShowWithCooldown::SetState(bool active) {
    _state = active;
    if (active)
        ResetTimer();
}

bool AdvertismentShowWithCooldown::IsIdle() const {
    return _state && !_fullscreenAdsShowed && _input->Touches().empty() &&
           _levelChanger->CurrentLevel() != LevelId::Logo &&
           !AdvertismentSettings::HidesBanner(_popupManager->LastPopupId());
}

} // namespace wisp
