/*
 * Keeps the tools and new parts that a repair phase needs in the panel's slots, and drops each one
 * when its last use is spent. InitPhase turns the phase's actions into two lists, one with an
 * entry for each use and one with an entry for each distinct tool, and RefreshPanel starts a
 * routine that seats the second. InstrumentUsed counts the uses down and fires OnInstrumentRemoved
 * at zero. The remaining tools close up only when RefreshPanel is called again.
 */
#include "repair/panel/GameplayPanel.h"

#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/util/ListExtensions.h"
#include "repair/actions/BaseInstrumentAction.h"
#include "repair/actions/DetailPlacingAction.h"
#include "repair/tools/DetailInstrument.h"
#include "repair/tools/Instrument.h"

#include <fmt/core.h>

namespace wisp {
namespace {

constexpr float SeatingWait = 0.5f;
constexpr float SecondsBetweenNewTools = 0.3f;
constexpr float HiddenX = 8;
constexpr float HideSeconds = 0.5f;

} // namespace

WISP_COMPONENT(GameplayPanelWp);
WISP_COMPONENT(GameplayPanel);

void GameplayPanelWp::SetInstrument(AbstractInstrument& instrument) {
    // A refresh thus moves only the tools whose slot has changed.
    if (_instrument == &instrument)
        return;
    _instrument = &instrument;
    instrument.TakeSlot(GetObject(), MoveSpeed);
}

void GameplayPanel::Describe(Fields& fields) {
    fields.Injected(_sessionService).Required("eventIconItem", _eventIconItem).Required("startWp", _startWp);
    fields.Authored("guideMarker", _guideMarker).Required("wps", _wps);
}

void GameplayPanel::OnFirstFrame() {
    const std::string icon = fmt::format(EventIconResourcesPath, NameOf(_sessionService->SelectedLocation()),
                                         NameOf(_sessionService->SelectedEvent()));
    if (GetWorld().HasTemplate(icon))
        Instantiate(icon, _eventIconItem);
}

void GameplayPanel::InitPhase(const Actions& actions) {
    _registrInstruments.clear();
    _currentInstruments.clear();
    // Register sends every tool of the new phase back to the start point. A slot that still
    // remembered its tool would skip it in SetInstrument and leave it there.
    for (const auto& slot : _wps)
        slot->Resume();

    // Two actions with the same tool and one that places a part give three uses, but two entries
    // to seat. Other kinds of action add nothing.
    for (AbstractAction* action : actions) {
        if (const auto* withTool = dynamic_cast<BaseInstrumentAction*>(action))
            Register(GetInstrument(withTool->InstrumentId()));
        else if (const auto* placing = dynamic_cast<DetailPlacingAction*>(action))
            Register(placing->GetDetailInstrument());
    }
    RefreshPanel(SecondsBetweenNewTools);
}

Instrument& GameplayPanel::GetInstrument(InstrumentId instrumentId) {
    Handle<Instrument>& instrument = _instruments[instrumentId];
    if (!instrument)
        instrument =
            &Instantiate(fmt::format(InstrumentResourcesPath, NameOf(instrumentId))).Require<Instrument>();
    return *instrument;
}

void GameplayPanel::Register(AbstractInstrument& instrument) {
    // Has to be asked before the use is listed below, or the tool would already count as active
    // and never get a seat.
    if (!IsInstrumentActive(instrument)) {
        _currentInstruments.emplace_back(&instrument);
        instrument.AppearAt(*_startWp);
    }
    _registrInstruments.emplace_back(&instrument);
}

void GameplayPanel::RefreshPanel(float delay) {
    if (!_currentInstruments.empty())
        Start(Seat(delay));
}

Routine GameplayPanel::Seat(float delay) {
    co_await Seconds(SeatingWait);
    // The size is read again after each wait, since a use may shorten the list meanwhile. Tools
    // beyond the last slot are not seated.
    for (size_t i = 0; i < std::min(_currentInstruments.size(), _wps.size()); ++i) {
        _wps[i]->SetInstrument(*_currentInstruments[i]);
        co_await Seconds(delay);
    }
}

void GameplayPanel::InstrumentUsed(AbstractInstrument& instrument) {
    const auto isIt = [&](const AbstractInstrument* listed) { return listed == &instrument; };
    ListExtensions::RemoveFirst(_registrInstruments, isIt);
    if (IsInstrumentActive(instrument))
        return;
    // Both lists are up to date before the event fires, so a listener may refresh the panel at
    // once.
    std::erase_if(_currentInstruments, isIt);
    OnInstrumentRemoved(&instrument);
}

void GameplayPanel::InstrumentUsed(InstrumentId instrumentId) {
    // Returns right after the first match, as the other overload erases from the very list that
    // this loop walks.
    for (AbstractInstrument* listed : _registrInstruments)
        if (auto* cleaner = dynamic_cast<CleaningInstrument*>(listed);
            cleaner && cleaner->InstrumentId() == instrumentId)
            return InstrumentUsed(*cleaner);
}

bool GameplayPanel::IsInstrumentActive(const AbstractInstrument& instrument) const {
    return std::ranges::count(_registrInstruments, &instrument, &Handle<AbstractInstrument>::Get) > 0;
}

AbstractInstrument* GameplayPanel::GetInstrumentForHelp() const {
    return _currentInstruments.empty() ? nullptr : _currentInstruments.front().Get();
}

void GameplayPanel::Hide() {
    MoveLocalXTo(GetTransform(), HiddenX, HideSeconds);
}

void GameplayPanel::ClearPanel() {
    // The list is emptied before the first tool goes off. The uses stay listed until the next
    // InitPhase.
    for (const auto& instrument : std::exchange(_currentInstruments, {}))
        instrument->GetObject().SetActive(false);
}

} // namespace wisp
