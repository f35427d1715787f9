/*
 * Takes a broken part out in two stages. The tool hides the covering sprites, shows the part and
 * hands it to the basket while play is blocked; the part's OnComplete then ends the step and lifts
 * the block. Skipping goes straight to that end.
 */
#include "repair/actions/DetailExtractionAction.h"

#include "engine/core/Core.h"
#include "repair/panel/BrokenDetail.h"
#include "repair/panel/TrashBasket.h"
#include "repair/scene/GameplayBlocker.h"

namespace wisp {

DetailExtractionAction::DetailExtractionAction(wisp::InstrumentId instrumentId, ActionFeedback feedback,
                                               wisp::BrokenDetail& brokenDetail, Sprites hideOnExtraction)
    : BaseInstrumentAction(instrumentId, std::move(feedback)), _brokenDetail(&brokenDetail),
      _hideOnExtraction(std::move(hideOnExtraction)) {}

void DetailExtractionAction::Describe(Fields& fields) {
    BaseInstrumentAction::Describe(fields);
    fields.Injected(_trashBasket).Injected(_blocker);
}

void DetailExtractionAction::OnActivate() {
    Listen(_brokenDetail->OnComplete, &DetailExtractionAction::Finish);
}

void DetailExtractionAction::Action() {
    ShowDone(FadeSeconds);
    Fade(_hideOnExtraction, 0);
    _brokenDetail->GetObject().SetActive(true);
    _trashBasket->DetailExtraction(*this);
    _blocker->Block(*this);
}

void DetailExtractionAction::Skip() {
    // The part is active only once Action has run; before that there is nothing for the basket to
    // give up.
    if (_brokenDetail->GetObject().IsActiveSelf())
        _trashBasket->Abandon(*_brokenDetail);
    Fade(_hideOnExtraction, 0);
    StartAnim(0);
    Finish();
}

void DetailExtractionAction::Finish() {
    // Qualified, because the override would start the extraction again instead of completing the
    // step.
    BaseInstrumentAction::Action();
    _blocker->Unblock(*this);
}

} // namespace wisp
