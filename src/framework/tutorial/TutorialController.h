#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Service.h"

namespace wisp {

class AbstractTutorialObject;
class Camera;
class Cameras;
class DragAndDropTutor;
class PopupManager;
class Shadow;
class SwypeTutor;
class TapTutor;

/// Shows one of a scene's hints at a time: that of the first registered object which is ready.
class TutorialController : public Component, public IInitializable, public IDisposable {
public:
    /// What the hint camera draws over the scene.
    static constexpr Layer TutorialLayer = Layer::Tutorial;

    // Either restarts the idle time of every hint.
    Event<> OnRightAction;
    Event<> OnWrongAction;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    virtual void RegisterForTutorial(AbstractTutorialObject& object);
    virtual void UnregisterFromTutorial(AbstractTutorialObject& object);
    /// After a wrong action a hint need not have waited for its delay.
    virtual void StartTutorial(bool isWrongAction);
    virtual void HideTutorial();

    void RightAction();
    /// A child who is trying is not idle; instead, enough of these bring a hint at once.
    void WrongAction();
    /// Hides the hint, and lets none start for a moment.
    void BreakAction();

    bool IsTimerActive() const;
    bool Paused() const { return _pauseTimer > 0; }
    bool TutorialEnabled() const { return _tutorialEnabled; }
    void SetTutorialEnabled(bool enabled);
    int WrongActionsCount() const { return _wrongActionsCount; }
    void SetWrongActionsCount(int count) { _wrongActionsCount = count; }
    bool EnabledWithPopups() const { return _enabledWithPopups; }
    void SetEnabledWithPopups(bool enabled) { _enabledWithPopups = enabled; }

    bool IsSyncCameras() const { return _isSyncCameras; }
    void SetIsSyncCameras(bool sync);
    /// Makes the hint camera follow the one that draws this object.
    void SyncCameraFrom(const Object& object);
    void ResetCamera();

    Shadow& GetShadow() const { return *_shadow; }
    wisp::TapTutor& TapTutor() const { return *_tapTutor; }
    wisp::DragAndDropTutor& DragAndDropTutor() const { return *_dragAndDropTutor; }
    wisp::SwypeTutor& SwypeTutor() const { return *_swypeTutor; }

protected:
    void FrameUpdate() override;

private:
    void FollowCamera();

    PopupManager* _popupManager = nullptr;
    Cameras* _cameras = nullptr;
    bool _tutorialEnabled = true;
    bool _isSyncCameras = true;
    bool _enabledWithPopups = false;
    int _wrongActionsCount = 3;
    Handle<Shadow> _shadow;
    Handle<wisp::TapTutor> _tapTutor;
    Handle<wisp::DragAndDropTutor> _dragAndDropTutor;
    Handle<wisp::SwypeTutor> _swypeTutor;
    Handle<Camera> _tutorialCamera;

    Handle<Camera> _syncTargetCamera;
    Handle<AbstractTutorialObject> _currentTutorialObject;
    std::vector<Handle<AbstractTutorialObject>> _tutorialObjects;
    int _wrongActionsCounter = 0;
    float _pauseTimer = 0;
};

} // namespace wisp
