#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Animator;
class ISoundManager;
class Renderer;
class SuperStormClickObject;

/// The flying crane. She is authored at her working height, and waits above the view until she is called.
class SuperStormBrisa : public Component {
public:
    void Describe(Fields& fields) override;

    /// Flies over the cargo, lowers her claws and draws it up.
    Routine CatchCargo(Handle<SuperStormClickObject> target);
    Routine MoveBrisaToCargo(Handle<Transform> target);
    Routine MoveBrisaIn(Handle<Transform> target);
    void MoveBrisaOut();

private:
    void OnCreate() override;
    Tween MoveClaws(float clawsY, float ropeY);
    void Stow(SuperStormClickObject& cargo);

    ISoundManager* _soundManager = nullptr;
    Handle<Animator> _animator;
    Handle<Transform> _claws;
    Handle<Renderer> _clawsRope;
    float _brisaOriginPosY = 0;
    float _clawsMoveOriginPosY = 0;
    float _clawsRopeOriginLength = 0;
};

} // namespace wisp
