#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Application;
class Camera;
class ISessionService;
class Input;
class LevelChanger;
class MenuChooseBasePanel;
class PopupManager;

namespace UserData {
class User;
}

/// The location choice's row of pages. It follows the finger, settles on a page and gives that one the focus.
class MenuChooseScroll : public Component {
public:
    void Describe(Fields& fields) override;

    // A page that does not exist means the nearest that does.
    Tween MoveToPos(int newPos, float time, Callback<> callback);
    void MoveToPos(int newPos, bool forceFocus);
    void OnFocus(int element, bool forceFocus);

    /// The page that has the focus, or is on its way to it.
    int CurrentID() const { return _currentID; }
    bool IsScrolling() const { return _isScrolling; }
    bool IsScrollActive() const { return _isScrollActive; }
    /// The latest touch stayed near where it began.
    bool IsClick() const { return _isClick; }

private:
    void OnCreate() override { LayOut(); }
    void OnActivate() override;
    void OnFirstFrame() override { Start(OpenOnSelectedLocation()); }
    void FrameUpdate() override;

    Routine OpenOnSelectedLocation();
    void LoadScreenHideHandler();
    Routine HelloAnimation();
    void PauseHandler(bool paused);

    float PageStep() const;
    int LastPage() const { return static_cast<int>(_elems.size()) - 1; }
    float PageX(int page) const { return -PageStep() * static_cast<float>(page); }
    void LayOut();

    void ReadTouch();
    void StartDrag();
    void Drag();
    void EndDrag();

    ISessionService* _sessionService = nullptr;
    PopupManager* _popupManager = nullptr;
    LevelChanger* _levelChanger = nullptr;
    UserData::User* _user = nullptr;
    Input* _input = nullptr;
    Application* _application = nullptr;
    Handle<Camera> _camera;
    bool _isScrollActive = true;
    std::vector<Handle<Transform>> _elems;
    Handle<Transform> _content;
    Ease _moveModel = Ease::OutQuad;
    float _smoothScrollTime = 0.2f;
    /// In the order of `_elems`.
    std::vector<Handle<MenuChooseBasePanel>> _panels;

    int _currentID = 0;
    float _laidOutStep = 0;
    Tween _tween;
    bool _forceFocusPanel = false;
    bool _isScrolling = false;
    bool _isClick = false;
    bool _scrollInProgress = false;
    /// The finger's x less the content's.
    float _deltaPos = 0;
    Vec2 _startTouchPos;
    Vec2 _lastTouchPos;
    double _timeOnTapBegin = 0;
};

} // namespace wisp
