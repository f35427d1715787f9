#pragma once

#include "engine/core/Component.h"

namespace wisp {

class PagedScrollableArea;

/// Scrolls its `scrollableArea`, by default the one on its object, slowly to the end. A touch stops it: for
/// good, unless it is a `repeatableScroll`.
class AutoScrolling : public Component {
public:
    void Describe(Fields& fields) override;

    void StartAutoScroll();
    void StopAutoScroll();
    /// The finger has left the area.
    void ScrollComplete();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void ScheduleStart();

    Handle<PagedScrollableArea> _scrollableArea;
    float _startScrollingDelay = 1;
    /// In units a second.
    float _scrollSpeed = 0.75f;
    bool _autoStart = true;
    bool _repeatableScroll = false;
    bool _scrollCompleted = false;
    Tween _scrollTweener;
};

} // namespace wisp
