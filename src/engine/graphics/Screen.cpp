/*
 * Keeps the window's facts and announces their changes: `Resize` goes through `SetFacts`, so both
 * clamp the size and stay silent when nothing differs.
 */
#include "engine/graphics/Screen.h"

#include <algorithm>

namespace wisp {

Rect Screen::SafeArea() const {
    // At 1024 by 768 with 40 inset at the top and 20 at the bottom, it runs from (0, 40) to (1024,
    // 748).
    return {Vec2(_facts.insetLeft, _facts.insetTop), Size() - Vec2(_facts.insetRight, _facts.insetBottom)};
}

ScreenOrientation Screen::Orientation() const {
    // A square window counts as landscape.
    if (Height() > Width())
        return _facts.upsideDown ? ScreenOrientation::PortraitUpsideDown : ScreenOrientation::Portrait;
    return _facts.upsideDown ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft;
}

void Screen::SetFacts(Facts facts) {
    // A minimised window may report no size at all, and cameras divide by it.
    facts.width = std::max(facts.width, 1);
    facts.height = std::max(facts.height, 1);
    if (facts == _facts)
        return;
    // Stored before the event, so that listeners read the new facts.
    _facts = facts;
    OnResized();
}

void Screen::Resize(int width, int height) {
    Facts facts = _facts;
    facts.width = width;
    facts.height = height;
    SetFacts(facts);
}

} // namespace wisp
