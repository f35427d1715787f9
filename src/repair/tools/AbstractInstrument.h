#pragma once

#include "framework/ui/drag/CommonDragInstrument.h"
#include "repair/actions/AbstractAction.h"

namespace wisp {

class Animator;
class GameplayGuide;
class GameplayPanel;

/// Whatever the child takes from the panel. It is applied when it is dropped on one of its actions or has
/// hovered over one for a while; dropped anywhere else, it flies back. Only one is out at a time.
class AbstractInstrument : public CommonDragInstrument<int, AbstractAction> {
public:
    static constexpr float FocusTime = 1;
    static constexpr std::string_view PanelTag = "GameplayPanel";
    static constexpr std::string_view AnimatorState = "State";

    /// The values of the animator's parameter.
    enum State { IdleState, DragState, FocusState, ActionState };

    /// Class-wide.
    struct DragEvents {
        Event<AbstractInstrument*> OnStartDrag;
        /// The tool is back in its slot, or has been fitted.
        Event<AbstractInstrument*> OnEndDrag;
    };

    void Describe(Fields& fields) override;

    /// Whether it follows a finger. It may leave one that is still down, to work or to fly back.
    bool IsInHand() const { return _inHand; }
    /// The active actions under it that it can do, nearest first.
    Actions FindActions() const;

    /// Starts a phase there, at rest and ready to be taken.
    void AppearAt(Object& place);
    /// Makes the slot its home, and flies there unless the child has taken it out.
    void TakeSlot(Object& slot, float speed);

protected:
    void OnActivate() override;
    void StartDrag() override;
    void OnDrag() override;
    void EndDrag() override;
    bool FindTarget() override;
    /// Completes the action and counts the use.
    void OnTargetPlace(AbstractAction& target) override;
    void SoundWrongPlace() override;
    void GoToOriginPosStart() override;
    void GoToOriginPosEnd() override;

    /// One frame in the hand, over these actions.
    virtual void Hover(const Actions& actions);
    virtual void ShowFocus(bool overTarget) { SetState(overTarget ? FocusState : DragState); }
    virtual void SetState(State state);

    /// Stops following the finger, whose release then means nothing.
    void LeaveHand();
    /// Lets every tool take touches again.
    void EndDragEvent();
    /// Shrinks away, after which the others close up.
    void Hide(bool stateOnHide);
    void StopTargetMarker();

    GameplayPanel* _panel = nullptr;
    GameplayController* _gameplayController = nullptr;
    GameplayGuide* _guide = nullptr;
    float _animationTime = 2;

private:
    struct FocusData {
        Handle<AbstractAction> action;
        float time = 0;
    };

    DragEvents& Events() const;
    void StartDragEvent();
    void PlayTargetMarker();
    /// The action, if any, that it has now hovered over for long enough.
    AbstractAction* CountFocus(const Actions& actions);
    void CheckPanel();
    void Rest();
    void ShowShadows(bool show);

    StandartGameplayVoicesController* _voices = nullptr;
    Handle<Animator> _animator;
    std::vector<Handle<Object>> _shadows;
    bool _playTargetMarker = true;

    std::vector<FocusData> _focusData;
    bool _awayFromPanel = false;
    bool _inHand = false;
    bool _outOfSlot = false;
    Tween _flightToSlot;
};

} // namespace wisp
