#pragma once

#include "city/hero/LocationCharacterController.h"

namespace wisp {

/// One state of the hero. His controller calls Update every frame.
class AbstractLocationCharacterBehavior {
public:
    // The parameters of the hero's animation.
    static constexpr std::string_view KeepAnimName = "keep";
    static constexpr std::string_view HappyAnimName = "happy";
    static constexpr std::string_view WalkLeftAnimName = "walk_left";
    static constexpr std::string_view WalkRightAnimName = "wak_right";

    explicit AbstractLocationCharacterBehavior(LocationCharacterController& controller) : _hero(controller) {}
    virtual ~AbstractLocationCharacterBehavior() = default;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

protected:
    ILocationCharacterTarget* CurrentTarget() const { return _hero.Targets().current; }
    ILocationCharacterTarget* ForcedTarget() const { return _hero.Targets().forced; }
    void SetTarget(ILocationCharacterTarget* target) const { _hero.Targets().current = target; }
    void SetAnimationTrigger(std::string_view name) const;
    void SetAnimationBool(std::string_view name, bool value) const;

    LocationCharacterController& _hero;
};

/// Stands about, and looks for something worth walking to.
class LocationCharacterIdleBehavior : public AbstractLocationCharacterBehavior {
public:
    using AbstractLocationCharacterBehavior::AbstractLocationCharacterBehavior;

    void Update() override;
    void Exit() override { _currentHoldTime = 0; }

private:
    bool IsContent() const;
    bool HasSomewhereToGo() const;

    float _currentHoldTime = 0;
};

/// Walks to a stand point beside a target, and starts the target if the child asked for it.
class LocationCharacterMoveBehavior : public AbstractLocationCharacterBehavior {
public:
    /// How he starts a target that the child asked for when he reaches it.
    static constexpr LocationEventLauchType UsualLaunchEvent = LocationEventLauchType::Click;
    /// Not read: the street drifts back to him at its own speed.
    static constexpr float AutoScrollToIssueSpeed = 3.5f;

    explicit LocationCharacterMoveBehavior(LocationCharacterController& controller)
        : LocationCharacterMoveBehavior(controller, true) {}

    void Enter() override;
    void Update() override;
    void Exit() override { SetWalking(0); }

protected:
    LocationCharacterMoveBehavior(LocationCharacterController& controller, bool requiredMoneAnimationOnEnter)
        : AbstractLocationCharacterBehavior(controller),
          _requiredMoneAnimationOnEnter(requiredMoneAnimationOnEnter) {}

    void ChangeTarget(ILocationCharacterTarget& target);
    void FaceTarget() const;

    /// The stand point: an x in the space of the hero's parent.
    float _currentTargetPos = 0;

private:
    ILocationCharacterTarget* ChooseTarget() const;
    bool NewTargetsAvailable() const;
    bool HasArrived() const;
    void Arrive(LocationEventLauchType launchType, bool mayLaunch);
    void KeepNearView() const;
    /// Left for a negative direction, right for a positive one.
    void SetWalking(float direction) const;

    /// The target that the stand point was chosen for.
    Handle<ILocationCharacterTarget> _standsFor;
    /// He sets off walking as soon as a stand point is chosen.
    const bool _requiredMoneAnimationOnEnter;
};

/// Appears at the stand point, and holds there.
class LocationCharacterMoveInstantBehavior : public LocationCharacterMoveBehavior {
public:
    explicit LocationCharacterMoveInstantBehavior(LocationCharacterController& controller)
        : LocationCharacterMoveBehavior(controller, false) {}

    void Enter() override;
    void Update() override {}
    void Exit() override {}
};

class LocationCharacterHappyBehavior : public AbstractLocationCharacterBehavior {
public:
    using AbstractLocationCharacterBehavior::AbstractLocationCharacterBehavior;

    void Enter() override;
    void Update() override;
    void Exit() override { _currentWaitTime = 0; }

private:
    float _currentWaitTime = 0;
};

/// Dangles from the finger, in front of the whole street.
class LocationCharacterDragBehavior : public AbstractLocationCharacterBehavior {
public:
    using AbstractLocationCharacterBehavior::AbstractLocationCharacterBehavior;

    void Enter() override;
    void Exit() override;
};

/// Stands until somebody switches him to something else.
class LocationCharacterHoldBehavior : public AbstractLocationCharacterBehavior {
public:
    using AbstractLocationCharacterBehavior::AbstractLocationCharacterBehavior;
};

/// Pressed, but not moved yet.
class LocationCharacterHoldDragBehavior : public LocationCharacterHoldBehavior {
public:
    using LocationCharacterHoldBehavior::LocationCharacterHoldBehavior;
};

/// Stands for a while by what he has just mended, then walks on.
class LocationCharacterHoldWithLimitBehavior : public AbstractLocationCharacterBehavior {
public:
    using AbstractLocationCharacterBehavior::AbstractLocationCharacterBehavior;

    void Update() override;
    void Exit() override { _currentHoldTime = 0; }

private:
    float _currentHoldTime = 0;
};

} // namespace wisp
