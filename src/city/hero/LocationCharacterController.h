#pragma once

#include "city/hero/ILocationCharacterTarget.h"
#include "engine/base/Enum.h"
#include "framework/ui/SingleTween.h"
#include "framework/ui/drag/AbstractDragItem.h"

#include <map>

namespace wisp {

class AbstractLocationCharacterBehavior;
class Animator;
class Camera;
class FadeGroup;
class IAdvertismentController;
class ISoundManager;
class LocationManager;
class Physics;

WISP_ENUM(LocationCharacterBehaviorID, None, Idle, Move, Happy, Drag, Hold = 10, HoldDrag, HoldWithLimit,
          MoveInstant);

/// The targets that all of the hero's behaviours share.
struct LocationCharacterTargets {
    void Force(ILocationCharacterTarget* target) {
        forced = target;
        forcedEventLaunched = false;
    }

    /// Where he is heading or standing.
    Handle<ILocationCharacterTarget> current;
    /// What the child tapped, which wins over any choice of his own.
    Handle<ILocationCharacterTarget> forced;
    bool forcedEventLaunched = false;
};

/// The hero. He strolls between the things that need him, walks to whatever is tapped and starts it, and can
/// be carried along the street and dropped on it.
class LocationCharacterController : public AbstractDragItem {
public:
    LocationCharacterController();
    ~LocationCharacterController() override;

    void Describe(Fields& fields) override;

    /// Happy is accepted only while he stands, and at `target` if he stands at anything.
    void ChangeBehavior(LocationCharacterBehaviorID newBehavior, ILocationCharacterTarget* target = nullptr);
    /// The child tapped this. A second tap, or one while he is hidden, starts it at once.
    void ForcedMove(ILocationCharacterTarget& target);
    /// Puts him beside the target, where he holds.
    void ForcedMoveInstant(ILocationCharacterTarget& target);

    Tween SetAlpha(float value, float time);
    void SetActive(bool active);

    LocationCharacterBehaviorID CurrentBehavior() const { return _currentBehavior; }
    ILocationCharacterTarget* CurrentTarget() const { return _targets.current; }
    bool InCamera() const;
    std::vector<ILocationCharacterTarget*> GetMoveTargets(bool ignoreInCamera) const;
    bool IsScrollMovedToCharacter() const;

    // ---- For his behaviours

    LocationCharacterTargets& Targets() { return _targets; }
    Animator& GetAnimator() const { return *_animator; }
    const Camera& MainCamera() const { return *_mainCamera; }
    /// A full-screen ad has begun since the last tap on a target.
    bool AdStarted() const { return _adStarted; }
    void TurnTowards(float worldX);
    void PlaySound(std::string_view key) const;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void AfterFrameUpdate() override;
    void StartDrag() override;
    void OnDrag() override;
    void EndDrag() override;

    Routine TakePlace();
    void StandBeside(ILocationCharacterTarget& target);
    bool AcceptsHappy(const ILocationCharacterTarget* target) const;
    void PushStreet();
    void LaunchTargetUnderneath();
    void Fall();

    Camera* _mainCamera = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    ISoundManager* _soundManager = nullptr;
    Physics* _physics = nullptr;
    Handle<LocationManager> _locationManager;
    Handle<Animator> _animator;
    Handle<Transform> _raycastPoint;
    /// Drawn facing right, and mirrored to face left.
    Handle<Transform> _figure;
    Handle<FadeGroup> _fade;

    std::map<LocationCharacterBehaviorID, std::unique_ptr<AbstractLocationCharacterBehavior>> _behaviors;
    LocationCharacterBehaviorID _currentBehavior = LocationCharacterBehaviorID::None;
    LocationCharacterTargets _targets;
    /// ScrollMaxSpeed as scroll value a second.
    float _scrollMaxValue = 0;
    bool _adStarted = false;
    float _standHeight = 0;
    Vec2 _startDragPos;
    /// A drop has started something in this frame.
    bool _frameBlock = false;
    float _facing = 1;
    SingleTween _turn;
    Tween _fall;
    Task _landing;
};

} // namespace wisp
