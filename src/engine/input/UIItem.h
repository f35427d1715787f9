#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Makes the collider on its object answer touches.
class UIItem : public Component {
public:
    /// A touch has begun on it.
    Event<> OnDown;
    /// That touch has ended or has slid off.
    Event<> OnUp;
    /// That touch has ended without ever leaving it.
    Event<> OnClick;
    /// That touch has ended, wherever it was, or has been cancelled. Always last.
    Event<> OnRelease;
    Event<> OnHoverOver;
    Event<> OnHoverOut;

    UIItem() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    /// From down to release.
    bool IsPressed() const { return _pressed; }
    /// Where its touch is or last was, in window pixels.
    Vec2 TouchPosition() const { return _touchPosition; }
    /// The same in the world, as its camera sees it, at the item's depth.
    Vec3 TouchPoint() const;

    /// Raises down, up, click and release.
    void SimulateClick();

    /// A touch on any collider below it presses it too, as a scroll area wants.
    void SetHearsChildren(bool hears) { _hearsChildren = hears; }
    /// Its touches reach no item above it.
    void SetExclusive(bool exclusive) { _exclusive = exclusive; }

private:
    friend class Input;

    void OnDeactivate() override { _pressed = _inside = false; }

    void Press();
    void Leave();
    void Release(bool click);

    bool _hearsChildren = false;
    bool _exclusive = false;
    bool _pressed = false;
    bool _inside = false;
    Vec2 _touchPosition;
};

/// On a camera: what it shows takes touches even while input is blocked.
class IgnoresInputBlock : public Component {};

} // namespace wisp
