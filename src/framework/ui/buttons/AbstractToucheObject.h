#pragma once

#include "engine/core/Component.h"
#include "framework/ui/buttons/AuthoredCall.h"

namespace wisp {

class Collider;
class UIItem;

/// The base of everything that answers a touch: it hears the UIItem on its object while it is active and
/// available. An override of OnCreate, OnActivate or OnDeactivate calls this class's too.
class AbstractToucheObject : public Component, public ICallTarget {
public:
    /// The one on its object, if there is one.
    Collider* GetCollider() const;
    virtual void SetColliderState(bool state);
    /// Also switches the press animations and drag handles that it had when it was created. An unavailable
    /// object still swallows the touches on its collider.
    void SetAvailability(bool state);

    bool Call(const AuthoredCall& call) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// A touch has begun on it.
    virtual void Presed() = 0;
    /// That touch has ended without leaving it.
    virtual void Action() = 0;
    /// That touch has ended, wherever it was.
    virtual void Released() = 0;

    Handle<UIItem> _uiItem;
    bool _availability = true;
    bool _isPressed = false;

private:
    void HandleDown();
    void HandleClick();
    void HandleRelease();

    std::vector<Handle<Component>> _tweenItems;
    std::vector<Handle<Component>> _dragItems;
};

} // namespace wisp
