/*
 * Flips the saved vibration setting on a press and shows one of two groups of objects to match.
 * The press does not touch the objects: it changes the setting, whose event calls Refresh, so a
 * change made elsewhere shows here too.
 */
#include "framework/device/vibration/SwitchVibrationStateButton.h"

#include "engine/core/Core.h"
#include "framework/core/saves/SavesService.h"
#include "framework/device/vibration/VibrationController.h"

namespace wisp {

WISP_COMPONENT(SwitchVibrationStateButton);

namespace {

constexpr int FeedbackMilliseconds = 200;

} // namespace

void SwitchVibrationStateButton::Describe(Fields& fields) {
    // Keeps the fields that the base button declares for itself.
    AbstractButton::Describe(fields);
    fields.Authored("activatedSprite", _activatedSprite).Authored("deactivatedSprite", _deactivatedSprite);
    fields.Injected(_savesService).Injected(_vibrationController);
}

void SwitchVibrationStateButton::OnActivate() {
    AbstractButton::OnActivate();
    Listen(Settings().OnVibrationStateChanged, &SwitchVibrationStateButton::Refresh);
}

void SwitchVibrationStateButton::ButtonAction() {
    const bool enabled = !Settings().VibrationEnabled();
    Settings().SetVibrationState(enabled);
    // Switching on is confirmed by a buzz, switching off stays still.
    if (enabled)
        _vibrationController->Vibrate(FeedbackMilliseconds, VibrationImpact::Medium);
}

VibrationSettings& SwitchVibrationStateButton::Settings() const {
    // Looked up on each use, not cached, so it follows whatever settings the saves service
    // currently returns.
    return _savesService->UserSettings().VibrationSettings();
}

void SwitchVibrationStateButton::Refresh() {
    const bool enabled = Settings().VibrationEnabled();
    // The two lists get opposite states, so one group is switched on exactly when the other is
    // off.
    for (const Handle<Object>& object : _activatedSprite)
        object->SetActive(enabled);
    for (const Handle<Object>& object : _deactivatedSprite)
        object->SetActive(!enabled);
}

} // namespace wisp
