#pragma once

#include "city/super_events/LocationSuperEvent.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class ParticleSystem;
class SuperStormBrisa;
class SuperStormZone;

/// A piece of cargo, which wobbles now and then until it has been tapped.
class SuperStormClickObject : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    void Init(SuperStormZone& zone);
    /// A cargo keeps still when it is refused: the hint wobble is all the motion it has.
    void Shake() {}
    /// Where the claws close.
    Transform& ClawsTarget() const { return *_clawsTargetPoint; }
    /// The picture that they lift.
    Transform& ClawsTargetObject() const { return *_clawsTargetObject; }

private:
    void ButtonAction() override;
    void JumpnShakeTutor();

    Handle<Transform> _clawsTargetPoint;
    Handle<Transform> _clawsTargetObject;
    Handle<SuperStormZone> _superStormZone;
};

/// A stretch of the harbour that is done when the crane has lifted all its cargo.
class SuperStormZone : public LocationSuperEventZone {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// False while the crane is busy.
    bool LoadCargo(SuperStormClickObject& cargo);
    void CompletePlacing(SuperStormClickObject& cargo);

private:
    void FrameUpdate() override;
    Routine Open();
    Routine Lift(Handle<SuperStormClickObject> cargo);
    Routine Close() override;

    /// The cargo that is still to be lifted.
    std::vector<Handle<SuperStormClickObject>> _targets;
    Handle<SuperStormBrisa> _brisa;
    Handle<ParticleSystem> _actionFX;
    Handle<ParticleSystem> _winFX;
    bool _workInProgress = false;
};

} // namespace wisp
