/*
 * Turns the down, click and release events of the object's UIItem into the hooks Presed, Action
 * and Released, and holds them back while the object is unavailable. The components that
 * SetAvailability switches are gathered once, on creation, so ones added later are not among them.
 * Authored calls reach the same two setters through Call.
 */
#include "framework/ui/buttons/AbstractToucheObject.h"

#include "engine/core/Core.h"
#include "engine/input/Collider.h"
#include "engine/input/Draggable.h"
#include "engine/input/PressAnimation.h"
#include "engine/input/UIItem.h"

namespace wisp {

Collider* AbstractToucheObject::GetCollider() const {
    return GetObject().Get<Collider>();
}

void AbstractToucheObject::SetColliderState(bool state) {
    if (Collider* collider = GetCollider())
        collider->SetEnabled(state);
}

void AbstractToucheObject::SetAvailability(bool state) {
    _availability = state;
    for (const auto* items : {&_tweenItems, &_dragItems})
        for (Component* item : *items)
            if (item)
                item->SetEnabled(state);
}

// Both methods read only the call's state. False tells AuthoredCall::Invoke to try the next
// component.
bool AbstractToucheObject::Call(const AuthoredCall& call) {
    if (call.method == "SetAvailability")
        SetAvailability(call.state);
    else if (call.method == "SetColliderState")
        SetColliderState(call.state);
    else
        return false;
    return true;
}

void AbstractToucheObject::OnCreate() {
    for (PressAnimation* item : GetObject().GetAllInChildren<PressAnimation>())
        _tweenItems.emplace_back(item);
    for (Draggable* item : GetObject().GetAllInChildren<Draggable>())
        _dragItems.emplace_back(item);
    _uiItem = GetObject().Get<UIItem>();
}

void AbstractToucheObject::OnActivate() {
    // An object without a UIItem hears no touches, but its setters and authored calls still work.
    if (!_uiItem)
        return;
    Listen(_uiItem->OnDown, &AbstractToucheObject::HandleDown);
    Listen(_uiItem->OnClick, &AbstractToucheObject::HandleClick);
    Listen(_uiItem->OnRelease, &AbstractToucheObject::HandleRelease);
}

void AbstractToucheObject::OnDeactivate() {
    // No release will come for a press that is under way.
    _isPressed = false;
}

void AbstractToucheObject::HandleDown() {
    if (!_availability)
        return;
    Presed();
    // Read after the hook, because Presed may switch the object off; a plain true would then leave
    // it marked as pressed.
    _isPressed = IsActiveAndEnabled();
}

void AbstractToucheObject::HandleClick() {
    if (_availability)
        Action();
}

void AbstractToucheObject::HandleRelease() {
    if (!_availability)
        return;
    Released();
    _isPressed = false;
}

} // namespace wisp
