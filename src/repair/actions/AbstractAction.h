#pragma once

#include "framework/ui/drag/AbstractDragAndDropTarget.h"
#include "repair/Props.h"

namespace wisp {

class AbstractAnim;
class GameplayController;
class StandartGameplayVoicesController;

/// What the child sees when a step is done.
struct ActionFeedback {
    SpriteSwap sprites;
    Handle<AbstractAnim> anim;
    Handle<ParticleSystem> effect;
    /// Shown when its phase begins.
    Sprites revealed;
};

/// One repair step: a target that, while its phase runs, waits for the right tool.
class AbstractAction : public AbstractDragAndDropTarget<int> {
public:
    Event<> OnActivated;

    explicit AbstractAction(ActionFeedback feedback);

    void Describe(Fields& fields) override;

    /// From Activate to Complete. Tools find only active actions.
    bool IsActive() const { return _isActive; }
    const ActionFeedback& Feedback() const { return _feedback; }
    bool Compare(int id) const final { return GetCompareResult(id); }

    /// Its variant has been drawn: whatever it is going to mend looks broken from now on.
    virtual void SetBrokenLook();
    void Activate();
    /// The tool has done its work.
    virtual void Action() { Complete(); }
    /// Completes it at once, for debugging.
    virtual void Skip();
    void StartAnim(float time);

protected:
    virtual bool GetCompareResult(int id) const = 0;
    virtual void OnComplete() {}

    void Complete();
    /// Praises the child and swaps the sprites.
    void ShowDone(float fadeSeconds);

private:
    GameplayController* _gameplayController = nullptr;
    StandartGameplayVoicesController* _voices = nullptr;
    ActionFeedback _feedback;
    bool _isActive = false;
};

using Actions = std::vector<Handle<AbstractAction>>;

} // namespace wisp
