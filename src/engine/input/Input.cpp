/*
 * Turns posted touches into presses, clicks and hovers on UI items, one frame at a time. Update
 * takes the posted events, follows the current press or looks for a new one, tells the OnUpdate
 * listeners, and only then ends the press. While a press lasts, its finger is the first of the
 * touches: BeginPress puts it there, new fingers join at the back, and EndPress drops the press in
 * the frame in which that finger is over.
 */
#include "engine/input/Input.h"

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "engine/input/UIItem.h"

#include <algorithm>

namespace wisp {
namespace {

/// How far, in units, a finger may stray from an item and still be on it: buttons shrink when pressed,
/// and small fingers wobble.
constexpr float Slop = 0.35f;

bool Contains(const std::vector<Handle<UIItem>>& items, const UIItem* item) {
    return std::ranges::find(items, item, &Handle<UIItem>::Get) != items.end();
}

} // namespace

void Input::Block(const Owner& owner) {
    Unblock(owner);
    _blockers.push_back(owner.Life());
}

void Input::Unblock(const Owner& owner) {
    // Blocks whose owners have died are swept out here too; until then IsEnabled passes over them.
    std::erase_if(_blockers, [&](const Lifetime& life) { return life == owner.Life() || !life.IsAlive(); });
}

bool Input::IsEnabled() const {
    return std::ranges::none_of(_blockers, &Lifetime::IsAlive);
}

void Input::CancelPressesBelow(const UIItem& item) {
    if (!_press)
        return;
    // Walks a copy, so that the loop holds even if a release changes the press.
    for (UIItem* pressed : std::vector(_press->items))
        if (pressed && pressed != &item && pressed->GetObject().IsInside(item.GetObject()))
            pressed->Release(false);
}

std::vector<Handle<UIItem>> Input::ItemsAt(Vec2 pixel) const {
    return ItemsOf(HitAt(pixel));
}

void Input::PostCancelAll() {
    // Events still waiting are dropped, so a touch that has not yet been taken never begins. A
    // cancel for a touch that is already over finds no finger in the next frame and is ignored.
    _posted.clear();
    for (const Touch& touch : _touches)
        PostTouch({touch.finger, touch.position, TouchPhase::Cancelled});
}

void Input::Update() {
    // Whatever is posted while this frame runs lands in a fresh `_next` and waits for the next
    // one.
    _now = std::exchange(_next, {});
    TakePostedTouches();
    if (_press)
        FollowPress();
    else
        BeginPress();
    OnUpdate();
    if (_press)
        EndPress();

    if (_now.hover)
        Hover(*_now.hover);
    if (_now.wheel != 0)
        OnWheel(_now.wheel);
}

void Input::TakePostedTouches() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches)
        touch.phase = TouchPhase::Stationary;

    // Several moves of one finger collapse into the last. A finger that is not down can only
    // begin, and one that is down cannot begin again. The break leaves the rest of the queue for
    // the next frame, other fingers' events included, which keeps their order.
    for (; !_posted.empty(); _posted.pop_front()) {
        const Touch& posted = _posted.front();
        const auto touch = std::ranges::find(_touches, posted.finger, &Touch::finger);
        if (touch == _touches.end()) {
            if (posted.phase == TouchPhase::Began)
                _touches.push_back(posted);
        } else if (touch->phase == TouchPhase::Began || touch->IsOver()) {
            // However quick a tap is, its beginning and its end get a frame each.
            break;
        } else if (posted.phase != TouchPhase::Began) {
            *touch = posted;
        }
    }
}

bool Input::Accepts(const Camera& camera) const {
    return camera.IsActiveAndEnabled() && (IsEnabled() || camera.GetObject().Get<IgnoresInputBlock>());
}

Input::Hit Input::HitAt(Vec2 pixel) const {
    // A camera with nothing under the pixel lets the touch through to the next one.
    for (Camera* camera : _cameras.TopFirst())
        if (Accepts(*camera))
            if (const auto hits = _physics.Under(camera->ScreenToWorld(pixel), camera->Layers());
                !hits.empty())
                return {camera, hits.front()};
    return {};
}

std::vector<Handle<UIItem>> Input::ItemsOf(const Hit& hit) {
    std::vector<Handle<UIItem>> items;
    Object* touched = hit.collider ? &hit.collider->GetObject() : nullptr;
    for (Object* object = touched; object; object = object->Parent()) {
        UIItem* item = object->Get<UIItem>();
        // Items above the touched object join only if they hear their children. One that is
        // skipped does not stop the climb, but an exclusive one does.
        if (!item || !item->IsActiveAndEnabled() || (object != touched && !item->_hearsChildren))
            continue;
        items.emplace_back(item);
        if (item->_exclusive)
            break;
    }
    return items;
}

void Input::BeginPress() {
    for (Touch& touch : _touches) {
        // Only a touch that begins in this frame can press, so a finger put down during another's
        // press stays without one until it is lifted.
        const Hit hit = touch.phase == TouchPhase::Began ? HitAt(touch.position) : Hit();
        const auto items = ItemsOf(hit);
        if (items.empty())
            continue;
        _press = Press{touch.finger, hit, items};
        // After the swap `touch` may be another finger, hence `front()` below.
        std::swap(touch, _touches.front());
        for (UIItem* item : items) {
            item->_touchPosition = _touches.front().position;
            if (item->IsActiveAndEnabled())
                item->Press();
        }
        return;
    }
}

void Input::FollowPress() {
    const Vec2 pixel = _touches.front().position;
    const auto isOn = [&](const Collider* collider) {
        return collider && collider->IsActiveAndEnabled() && _press->hit.camera &&
               collider->Touches(_press->hit.camera->ScreenToWorld(pixel), Slop);
    };
    for (UIItem* item : std::vector(_press->items)) {
        if (!item)
            continue;
        item->_touchPosition = pixel;
        // An item is left only when the finger is off both the collider first hit and the item's
        // own. With the slop, 0.3 units past an edge is still on and 0.5 is off.
        if (!isOn(_press->hit.collider) && !isOn(item->GetObject().Get<Collider>()))
            item->Leave();
    }
}

void Input::EndPress() {
    const Touch& touch = _touches.front();
    const bool accepted = _press->hit.camera && Accepts(*_press->hit.camera);
    const bool held =
        std::ranges::any_of(_press->items, [](UIItem* item) { return item && item->IsPressed(); });
    // The press also ends when its camera stops accepting input or no item is held any more. Only
    // a finger that is lifted, not cancelled, makes a click.
    if (accepted && held && !touch.IsOver())
        return;
    const bool click = accepted && touch.phase == TouchPhase::Ended;
    // Cleared before the releases, so that a CancelPressesBelow called from one finds no press and
    // returns.
    const Press press = *std::exchange(_press, std::nullopt);
    for (UIItem* item : press.items)
        if (item)
            item->Release(click);
}

void Input::Hover(Vec2 pixel) {
    // Going from items A and B to B and C, A hears out, then C hears over, and B hears nothing.
    const auto before = std::exchange(_hovered, ItemsAt(pixel));
    for (UIItem* item : before)
        if (item && !Contains(_hovered, item))
            item->OnHoverOut();
    for (UIItem* item : _hovered)
        if (item && !Contains(before, item))
            item->OnHoverOver();
}

} // namespace wisp
