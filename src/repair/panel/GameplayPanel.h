#pragma once

#include "repair/InstrumentId.h"
#include "repair/actions/AbstractAction.h"

#include <map>

namespace wisp {

class AbstractInstrument;
class Instrument;
class ISessionService;

/// A slot of the panel.
class GameplayPanelWp : public Component {
public:
    static constexpr float MoveSpeed = 50;

    void SetInstrument(AbstractInstrument& instrument);
    /// Forgets its tool.
    void Resume() { _instrument = nullptr; }

private:
    Handle<AbstractInstrument> _instrument;
};

/// Offers the tools and new parts of a phase, and counts how often each is still needed.
class GameplayPanel : public Component {
public:
    static constexpr std::string_view InstrumentResourcesPath = "Gameplay/Instruments/{0}";
    static constexpr std::string_view EventIconResourcesPath = "GUI/Icons/Gameplay/{0}/Icon{1}";

    /// It has no use left in this phase.
    Event<AbstractInstrument*> OnInstrumentRemoved;

    void Describe(Fields& fields) override;

    Transform* GuideMarker() const { return _guideMarker; }
    size_t SlotCount() const { return _wps.size(); }

    void InitPhase(const Actions& actions);
    /// After a short wait, seats the tools `delay` seconds apart.
    void RefreshPanel(float delay);
    void InstrumentUsed(AbstractInstrument& instrument);
    /// For a cleaning tool.
    void InstrumentUsed(InstrumentId instrumentId);
    bool IsInstrumentActive(const AbstractInstrument& instrument) const;
    /// The first that is still needed, if any is.
    AbstractInstrument* GetInstrumentForHelp() const;

    /// Slides out of view.
    void Hide();
    /// Switches its tools off.
    void ClearPanel();

private:
    using Instruments = std::vector<Handle<AbstractInstrument>>;

    void OnFirstFrame() override;

    Instrument& GetInstrument(InstrumentId instrumentId);
    void Register(AbstractInstrument& instrument);
    Routine Seat(float delay);

    ISessionService* _sessionService = nullptr;
    Handle<Object> _eventIconItem;
    Handle<Object> _startWp;
    Handle<Transform> _guideMarker;
    std::vector<Handle<GameplayPanelWp>> _wps;

    /// Every tool made so far, for later phases to use again.
    std::map<InstrumentId, Handle<Instrument>> _instruments;
    Instruments _currentInstruments;
    /// One entry for each use that is still to come.
    Instruments _registrInstruments;
};

} // namespace wisp
