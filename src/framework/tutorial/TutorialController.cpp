/*
 * Decides which of the registered hints is shown, one at a time, and when it ends. FrameUpdate
 * keeps trying to start a hint whose target has been idle for long enough, and repeated wrong
 * actions start one without that wait. A right action, a break or switching the tutorial off ends
 * it. While a hint is shown, the tutorial camera can follow the camera of the hint's object.
 */
#include "framework/tutorial/TutorialController.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "framework/tutorial/AbstractTutorialObject.h"
#include "framework/tutorial/Shadow.h"
#include "framework/tutorial/tutors/DragAndDropTutor.h"
#include "framework/tutorial/tutors/SwypeTutor.h"
#include "framework/tutorial/tutors/TapTutor.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(TutorialController);

void TutorialController::Describe(Fields& fields) {
    fields.Injected(_popupManager)
        .Injected(_cameras)
        .Authored("tutorialEnabled", _tutorialEnabled)
        .Authored("isSyncCameras", _isSyncCameras)
        .Required("shadow", _shadow)
        .Required("tapTutor", _tapTutor)
        .Required("dragAndDropTutor", _dragAndDropTutor)
        .Required("swypeTutor", _swypeTutor)
        .Required("tutorialCamera", _tutorialCamera);
}

void TutorialController::Initialize() {
    // An opening popup counts as a right action: it ends the hint and restarts the idle timers.
    _popupManager->OnPopupShow.Subscribe(this, &TutorialController::RightAction);
}

void TutorialController::Dispose() {
    _popupManager->OnPopupShow.Unsubscribe(this);
}

void TutorialController::RegisterForTutorial(AbstractTutorialObject& object) {
    _tutorialObjects.emplace_back(&object);
}

void TutorialController::UnregisterFromTutorial(AbstractTutorialObject& object) {
    std::erase(_tutorialObjects, &object);
}

void TutorialController::StartTutorial(bool isWrongAction) {
    // The hint on show has to end first, even if another is ready.
    if (_currentTutorialObject)
        return;
    // The first match wins, so hints registered earlier take precedence. After wrong actions the
    // idle time is not asked for, only that the target is available.
    const auto ready = std::ranges::find_if(_tutorialObjects, [&](const AbstractTutorialObject* object) {
        return object && object->GetIsAvailable(!isWrongAction);
    });
    if (ready == _tutorialObjects.end())
        return;
    _wrongActionsCounter = 0;
    // Set before the hint is shown, so that a listener of its OnShowTutorial can already end it
    // through HideTutorial.
    _currentTutorialObject = *ready;
    SyncCameraFrom(_currentTutorialObject->GetObject());
    _currentTutorialObject->ShowTutorial();
}

void TutorialController::HideTutorial() {
    // Cleared before the hint is told, so a nested call from one of its listeners finds nothing
    // left to hide.
    if (AbstractTutorialObject* shown = std::exchange(_currentTutorialObject, nullptr)) {
        _syncTargetCamera = nullptr;
        shown->HideTutorial();
    }
}

void TutorialController::RightAction() {
    HideTutorial();
    _wrongActionsCounter = 0;
    OnRightAction();
}

void TutorialController::WrongAction() {
    // The hints' timers restart here, which does not hold back the start below, as that one
    // ignores them.
    OnWrongAction();
    // If _wrongActionsCount is 3, the first two calls return here and the third goes on.
    if (++_wrongActionsCounter < _wrongActionsCount)
        return;
    // Cleared even if no hint turns out to be ready, so a full new run of wrong actions is needed
    // for another try.
    _wrongActionsCounter = 0;
    StartTutorial(true);
}

void TutorialController::BreakAction() {
    constexpr float BreakSeconds = 0.5f;
    HideTutorial();
    // FrameUpdate starts no hint until this has run down.
    _pauseTimer = BreakSeconds;
}

bool TutorialController::IsTimerActive() const {
    // Hints read this to decide whether idle time counts. An open popup stops the count unless
    // _enabledWithPopups is set.
    return _tutorialEnabled && (_enabledWithPopups || !_popupManager->IsAnyPopupsOpened());
}

void TutorialController::SetTutorialEnabled(bool enabled) {
    _tutorialEnabled = enabled;
    if (!enabled)
        HideTutorial();
}

void TutorialController::SetIsSyncCameras(bool sync) {
    _isSyncCameras = sync;
    if (!sync)
        ResetCamera();
}

void TutorialController::SyncCameraFrom(const Object& object) {
    Camera* camera = _cameras->Of(object);
    // With syncing off, or no camera for the object, the tutorial camera stays as it is.
    if (!_isSyncCameras || !camera)
        return;
    _syncTargetCamera = camera;
    _tutorialCamera->SetNativeSize(camera->NativeSize());
    _tutorialCamera->SetFit(camera->Fit());
    // Matches position and zoom at once, before the hint is shown, and not only at the end of the
    // frame update.
    FollowCamera();
}

void TutorialController::ResetCamera() {
    Transform& transform = _tutorialCamera->GetTransform();
    // Only x and y return to 0. The camera keeps its own depth.
    transform.SetLocalPosition({0, 0, transform.LocalPosition().z});
    _tutorialCamera->SetZoom(1);
    _tutorialCamera->SetFit(CameraFit::Visible);
}

void TutorialController::FrameUpdate() {
    if (!_tutorialEnabled)
        return;
    if (Paused())
        _pauseTimer -= Time().Delta();
    else
        StartTutorial(false);
    // Comes after the start of a hint and also runs during a break, so the tutorial camera keeps
    // up with a target camera that moves or zooms.
    FollowCamera();
}

void TutorialController::FollowCamera() {
    if (!_isSyncCameras || !_syncTargetCamera)
        return;
    const float zoom = _syncTargetCamera->Zoom();
    _tutorialCamera->GetTransform().SetPosition(_syncTargetCamera->GetTransform().Position());
    _tutorialCamera->SetZoom(zoom);
    // The tutors get the same zoom as the camera, so that their hands do not change size on the
    // screen.
    _tapTutor->SyncScale(zoom);
    _dragAndDropTutor->SyncScale(zoom);
    _swypeTutor->SyncScale(zoom);
}

} // namespace wisp
