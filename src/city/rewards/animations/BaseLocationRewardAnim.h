#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Collider;
class SoundManager;

/// How a decoration arrives, stands and answers the hero. It sits outside its `rootObj`, which holds the
/// pictures and is inactive until the decoration is owned. `happy` makes the hero cheer.
class BaseLocationRewardAnim : public Component {
public:
    void Describe(Fields& fields) override;

    Object& RootObj() const { return *_rootObj; }

    /// Wakes the root, but keeps it out of sight until it appears.
    void PrepareAppearing();

    virtual void IdleAnim() { ShowRoot(); }
    virtual void ClickAnim(Callback<> /*happy*/) {}
    /// Answers how many seconds it should be watched for.
    virtual float AppearingAnim(Callback<> happy);

protected:
    void ShowRoot();
    /// Appears by growing `part` from nothing, and then acts as if clicked.
    float GrowIn(Transform& part, float seconds, Callback<> happy);
    /// Fades in whatever shows of this part and those inside it.
    void FadeIn(Object& part, float seconds);
    /// Keeps the hero and further clicks away until the act is over.
    void Perform(Collider& collider, Routine act);

    SoundManager* _soundManager = nullptr;

private:
    Routine Performance(Handle<Collider> collider, Routine act);

    Handle<Object> _rootObj;
    Task _performance;
};

} // namespace wisp
