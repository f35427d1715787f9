#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class Camera;
class Input;

/// A row of pages a fixed step apart, which tells listeners how it moves. It reads the first finger wherever
/// that is, even under a popup or while input is blocked.
class PageScroll : public Component {
public:
    /// With the page as it was asked for, and the seconds of the move.
    Event<int, float> OnStartClosing;
    Event<int> OnStopClosing;
    Event<> OnStartScrolling;
    Event<> OnScrollingTick;

    void Describe(Fields& fields) override;

    /// Leaves the content where it is.
    void SetElements(std::vector<Handle<Transform>> elements, float offset);
    // A page that does not exist means the nearest that does.
    void MoveToPos(int newPos, float time, Callback<> callback = {});
    /// At once, and without events.
    void MoveToPos(int newPos);

    Camera* GetCamera() const { return _camera; }
    void SetCamera(Handle<Camera> camera) { _camera = camera; }
    bool IsScrollActive() const { return _isScrollActive; }
    void SetIsScrollActive(bool active) { _isScrollActive = active; }
    bool IsScrolling() const { return _isScrolling; }
    void SetIsScrolling(bool scrolling) { _isScrolling = scrolling; }

private:
    void OnCreate() override;
    void FrameUpdate() override;

    int LastPage() const { return std::max(static_cast<int>(_elems.size()) - 1, 0); }
    float PageX(int page) const { return -_offset * static_cast<float>(page); }
    void StartDrag(float x);
    void Drag(float x);
    void EndDrag(float x);

    Input* _input = nullptr;
    /// By default, the one that shows it.
    Handle<Camera> _camera;
    bool _isScrollActive = true;
    std::vector<Handle<Transform>> _elems;
    Handle<Transform> _content;
    Ease _moveModel = Ease::OutSine;
    float _smoothScrollTime = 0.2f;
    float _offset = 15.5f;

    bool _isScrolling = false;
    bool _isHeld = false;
    int _currentID = 0;
    /// The finger's x less the content's.
    float _deltaPos = 0;
    float _startTouchX = 0;
    double _timeOnTapBegin = 0;
};

/// Moves a PageScroll to one page.
class PageScrollButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    Handle<PageScroll> _scroll;
    int _pos = 0;
};

} // namespace wisp
