/*
 * Turns the listener volume down when an ad other than a banner is shown and up again when it
 * closes, so the sound comes back only through the closed event.
 */
#include "ads/rules/AdvertismentSoundSwitcher.h"

#include "ads/AdsLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IAdvertismentController.h"

#include <fmt/format.h>

namespace wisp {

void AdvertismentSoundSwitcher::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_advertismentController).Injected(_mixer);
}

void AdvertismentSoundSwitcher::Initialize() {
    _advertismentController->OnShowed.Subscribe(
        this, [this](const std::string&, AdType adType, const std::string&) {
            if (adType != AdType::Banner)
                SetGameSound(false);
        });
    _advertismentController->OnClosed.Subscribe(this, [this](const std::string&, AdType adType) {
        if (adType != AdType::Banner)
            SetGameSound(true);
    });
}

void AdvertismentSoundSwitcher::SetGameSound(bool isEnabled) {
    _debugService->Log(
        AdsLogTag, fmt::format("AdvertismentSoundSwitcher SetGameSound = {}", isEnabled ? "True" : "False"));
    // Sets fixed levels and keeps no earlier volume, so repeated calls with the same value change
    // nothing.
    _mixer->SetListenerVolume(isEnabled ? 1 : 0);
}

} // namespace wisp
