#pragma once

#include "repair/InstrumentId.h"
#include "repair/tools/AbstractInstrument.h"

namespace wisp {

class GameplayBlocker;
class ISoundManager;

/// A tool that, once applied, works by itself for a while. It sounds while it is over a target.
class Instrument : public AbstractInstrument {
public:
    static constexpr std::string_view InstrumentSoundTag = "instrument";
    static constexpr std::string_view InstrumentSoundKey = "s_{0}";

    void Describe(Fields& fields) override;

    wisp::InstrumentId InstrumentId() const { return _instrumentId; }
    int Id() const override { return static_cast<int>(_instrumentId); }

protected:
    void OnDeactivate() override;
    void OnTargetPlace(AbstractAction& target) override;
    void GoToOriginPosStart() override;
    void GoToOriginPosEnd() override;
    void ShowFocus(bool overTarget) override { ChangeDragState(overTarget, DragState, FocusState); }
    void SetState(State state) override;

    void ChangeDragState(bool active, State idle, State focused);

private:
    Routine Work(Handle<AbstractAction> target);
    void StartSound();
    void StopSound();

    GameplayBlocker* _blocker = nullptr;
    ISoundManager* _soundManager = nullptr;
    wisp::InstrumentId _instrumentId = InstrumentId::Hand;
    /// Plays while it works.
    Handle<ParticleSystem> _workEffect;
    /// Whether it was over a target in the last frame of the drag.
    bool _cachedActive = false;
};

/// A tool that works for as long as it is held on a holding action.
class CleaningInstrument : public Instrument {
private:
    void OnActivate() override;
    void EndDrag() override { PutBack(); }
    void Hover(const Actions& actions) override;
    void OnTargetPlace(AbstractAction&) override { StopTargetMarker(); }

    void PutBack();
};

} // namespace wisp
