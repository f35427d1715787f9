#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace wisp {

class Camera;
class Cameras;
class Collider;
class Physics;
class UIItem;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    /// In window pixels from the top left.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Fingers and keys, and the UI items that they press.
///
/// A touch goes to the nearest collider of the top camera that has one there; a collider with no UIItem
/// simply swallows it. Any finger may press, but only one at a time, so two buttons never fire together.
class Input {
public:
    /// Every frame, once fingers have moved and presses have begun, before any is released.
    Event<> OnUpdate;
    /// With the notches turned; up is positive.
    Event<float> OnWheel;

    Input(const Cameras& cameras, const Physics& physics) : _cameras(cameras), _physics(physics) {}

    /// Includes those that end in this frame. The finger that presses something comes first.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// True for one frame.
    bool BackPressed() const { return _now.back; }
    /// The same, but nobody who asks later in the frame hears of the press.
    bool TakeBack() { return std::exchange(_now.back, false); }
    /// This frame's keys as UTF-8, with '\b' for backspace and '\n' for enter.
    const std::string& TypedText() const { return _now.text; }

    /// Touches reach UI items only while nobody blocks them. A block ends with its owner; blocking twice
    /// is blocking once. A press that is under way is released without a click.
    void Block(const Owner& owner);
    void Unblock(const Owner& owner);
    bool IsEnabled() const;

    /// Releases, without a click, whatever below this item is pressed along with it.
    void CancelPressesBelow(const UIItem& item);
    /// The items that a touch at this pixel would press, innermost first.
    std::vector<Handle<UIItem>> ItemsAt(Vec2 pixel) const;

    // ---- For the host. All of it takes effect in the next frame.

    void PostTouch(Touch touch) { _posted.push_back(touch); }
    void PostCancelAll();
    void PostHover(Vec2 pixel) { _next.hover = pixel; }
    void PostWheel(float notches) { _next.wheel += notches; }
    void PostBack() { _next.back = true; }
    void PostText(std::string_view text) { _next.text += text; }

    void Update();

private:
    struct Hit {
        Handle<Camera> camera;
        Handle<Collider> collider;
    };

    struct Press {
        int finger;
        Hit hit;
        std::vector<Handle<UIItem>> items;
    };

    /// What happened in one frame besides touches.
    struct Happenings {
        std::optional<Vec2> hover;
        float wheel = 0;
        bool back = false;
        std::string text;
    };

    void TakePostedTouches();
    bool Accepts(const Camera& camera) const;
    Hit HitAt(Vec2 pixel) const;
    static std::vector<Handle<UIItem>> ItemsOf(const Hit& hit);
    void BeginPress();
    void FollowPress();
    void EndPress();
    void Hover(Vec2 pixel);

    const Cameras& _cameras;
    const Physics& _physics;
    std::deque<Touch> _posted;
    std::vector<Touch> _touches;
    Happenings _now, _next;
    std::optional<Press> _press;
    std::vector<Handle<UIItem>> _hovered;
    std::vector<Lifetime> _blockers;
};

} // namespace wisp
