/*
 * Counts the seconds since the last reset and, when the wait is over, has a tool's phantom shown
 * for an action and may add a spoken tip. The panel picks the tool and the current event the
 * action; if either is lacking, nothing is shown. The target marker does not depend on that timer:
 * it is attached to the action for the given tool until it is stopped.
 */
#include "repair/guide/GameplayGuide.h"

#include "city/progress/ILocationService.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IVoiceManager.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/panel/TrashBasket.h"
#include "repair/scene/GameplayController.h"
#include "repair/scene/GameplayEvent.h"
#include "repair/tools/Instrument.h"

namespace wisp {
namespace {

constexpr Vec3 MarkerPosition{0, 0, -10};

} // namespace

WISP_COMPONENT(GameplayGuide);

void GameplayGuide::Describe(Fields& fields) {
    fields.Injected(_sessionService).Injected(_locationService).Injected(_panel);
    fields.Injected(_gameplayController).Injected(_trashBasket).Injected(_voiceManager);
}

void GameplayGuide::FrameUpdate() {
    _timer += Time().Delta();
    // The timer runs on while the basket is showing, so help that falls due meanwhile comes in the
    // first frame after it has gone.
    if (_timer >= HelpWaitingTime && !_trashBasket->IsShowed())
        ShowHelp();
}

void GameplayGuide::ShowHelp() {
    // Reset before the search, so that a fruitless one is repeated only after another full wait,
    // not in the next frame.
    ResetTimer();
    AbstractInstrument* instrument = _panel->GetInstrumentForHelp();
    const AbstractAction* action =
        instrument ? _gameplayController->Event().GetActionForHelp(*instrument) : nullptr;
    if (!action)
        return;
    instrument->Phantom()->Show(_gameplayController->WorldRoot(), action->GetTransform());
    SayTip(*instrument);
}

void GameplayGuide::SayTip(const AbstractInstrument& instrument) {
    // The cast tells tools from other instruments, which get the tip about attaching instead.
    if (const auto* tool = dynamic_cast<const Instrument*>(&instrument)) {
        if (tool->InstrumentId() != InstrumentId::Sponge &&
            _locationService->IsSuperEventCompleted(LocationId::Avenue))
            _voiceManager->PlayVoice("gameplay_tip_takeTool");
    } else if (_sessionService->SelectedEvent() != EventId::Loc1SuperCat) {
        _voiceManager->PlayVoice("gameplay_tip_attachPart");
    }
}

void GameplayGuide::ShowTargetMarker(const AbstractInstrument& instrument, Transform& marker) {
    const AbstractAction* action = _gameplayController->Event().GetActionForHelp(instrument);
    if (!action)
        return;
    marker.GetObject().SetParent(&action->GetObject());
    // Set after the parent, because position and scale are relative to it.
    marker.SetLocalPosition(MarkerPosition);
    marker.SetLocalScale(1);
    marker.GetObject().SetActive(true);
    marker.GetObject().Require<ParticleSystem>().Play();
}

void GameplayGuide::StopTargetMarker(Transform& marker) {
    marker.GetObject().SetActive(false);
}

} // namespace wisp
