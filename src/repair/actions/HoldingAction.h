#pragma once

#include "repair/actions/BaseInstrumentAction.h"

namespace wisp {

class GameplayPanel;

/// A tool is held on it for a time, which adds up over any number of drags.
class HoldingAction : public BaseInstrumentAction {
public:
    using BaseInstrumentAction::BaseInstrumentAction;

    void Describe(Fields& fields) override;

    /// In place of the usual 3 s; before the first holding.
    void SetCleaningTime(float seconds) { _cleaningTimer = _cleaningTime = seconds; }

    /// One frame of holding.
    void Action() final;
    void Skip() final { OnAction(0); }

protected:
    /// With the share of the time that is left.
    virtual void OnAction(float value) = 0;
    void Completed();

private:
    GameplayPanel* _panel = nullptr;
    float _cleaningTime = 3;
    float _cleaningTimer = _cleaningTime;
};

/// Dirt fades under the tool.
class CleaningAction : public HoldingAction {
public:
    CleaningAction(wisp::InstrumentId instrumentId, ActionFeedback feedback, Sprites sprites,
                   Effects particlesToClean = {});

protected:
    /// The last of it goes all at once, so that nobody scrubs at what can hardly be seen.
    static constexpr float CleanEnough = 0.3f;

    Sprites _spritesSprRenderers;

private:
    void OnAction(float value) override;

    Effects _particlesToClean;
};

/// A rusty tint pales under the tool.
class RustCleaningAction : public CleaningAction {
public:
    using CleaningAction::CleaningAction;

    /// In place of the usual orange; before it is broken.
    void SetColor(Color color) { _color = color; }
    void SetBrokenLook() override;

private:
    void OnAction(float value) override;
    void Tint(float rust);

    Color _color{0.94f, 0.42f, 0.08f, 1};
};

/// Effects swell under the tool until something has been made.
class CreatingAction : public HoldingAction {
public:
    CreatingAction(wisp::InstrumentId instrumentId, ActionFeedback feedback, Effects particles);

private:
    void OnAction(float value) override;
    void OnComplete() override { Stop(_particles); }

    Effects _particles;
};

} // namespace wisp
