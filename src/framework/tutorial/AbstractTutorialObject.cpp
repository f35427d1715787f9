/*
 * Measures how long a hint's target has been left alone, and speaks while the hint is shown. An
 * active hint is registered with the TutorialController, which asks GetIsAvailable and calls
 * ShowTutorial and HideTutorial. Right and wrong actions both restart the count, and the target's
 * own action is reported back as a right one.
 */
#include "framework/tutorial/AbstractTutorialObject.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/tutorial/TutorialController.h"
#include "framework/util/ListExtensions.h"

namespace wisp {

WISP_COMPONENT(VoiceTutorialObject);

void TutorialVoiceSettings::Describe(Fields& fields) {
    fields.Authored("voices", voices).Authored("voiceRepeatRate", voiceRepeatRate);
}

void AbstractTutorialObject::Describe(Fields& fields) {
    fields.Injected(_tutorialController)
        .Injected(_voiceManager)
        .Authored("showDelayTime", _showDelayTime)
        .Authored("voiceSettings", _voiceSettings);
}

bool AbstractTutorialObject::GetIsAvailable(bool withTimer) const {
    // Strictly greater, to match FrameUpdate, which goes on counting up to and including the
    // delay. With a delay of 7, a timer at exactly 7 is not enough, and the next counted frame
    // takes it past.
    return _tutorialObject && _tutorialObject->IsAvailable() && (!withTimer || _timer > _showDelayTime);
}

void AbstractTutorialObject::ShowTutorial() {
    constexpr float FirstVoiceDelay = 0.1f;
    _isShowed = true;
    OnShowTutorial();
    // A second call while the voice is repeating keeps the running task, so lines never overlap
    // from two of them.
    if (!_voiceRepeat)
        _voiceRepeat =
            Every(FirstVoiceDelay, _voiceSettings.voiceRepeatRate, [this] { PlayTutorialVoice(); });
}

void AbstractTutorialObject::HideTutorial() {
    _isShowed = false;
    OnHideTutorial();
    _voiceRepeat.Stop();
}

void AbstractTutorialObject::PlayTutorialVoice() {
    if (_voiceSettings.voices.empty())
        return;
    // The last line is remembered so that the next pick can leave it out.
    _previousTutorialVoice =
        ListExtensions::GetRandomItemExcept(_voiceSettings.voices, _previousTutorialVoice, Rng());
    _voiceManager->PlayTutorialVoice(_previousTutorialVoice);
}

void AbstractTutorialObject::OnCreate() {
    // Null if the object has no ITutorialObject. The timer then stands still and the base
    // GetIsAvailable stays false.
    _tutorialObject = GetObject().Get<ITutorialObject>();
}

void AbstractTutorialObject::OnActivate() {
    _tutorialController->RegisterForTutorial(*this);
    Listen(_tutorialController->OnRightAction, [this] { _timer = 0; });
    Listen(_tutorialController->OnWrongAction, [this] { _timer = 0; });
    if (_tutorialObject)
        Listen(_tutorialObject->OnTutorAction, [this] { _tutorialController->RightAction(); });
}

void AbstractTutorialObject::OnDeactivate() {
    // Nothing else would end a hint that no one can see any more, and while it lasts no other can start.
    if (_isShowed)
        _tutorialController->HideTutorial();
    _tutorialController->UnregisterFromTutorial(*this);
}

void AbstractTutorialObject::FrameUpdate() {
    // A popup or an unavailable target only halts the timer. The time counted so far is kept until
    // a right or wrong action clears it.
    if (_timer <= _showDelayTime && _tutorialController->IsTimerActive() && _tutorialObject &&
        _tutorialObject->IsAvailable())
        _timer += Time().Delta();
}

} // namespace wisp
