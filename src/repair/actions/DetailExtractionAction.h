#pragma once

#include "repair/actions/BaseInstrumentAction.h"

namespace wisp {

class BrokenDetail;
class GameplayBlocker;
class TrashBasket;

/// The tool loosens a broken part. The step is done when the child has thrown that into the basket.
class DetailExtractionAction : public BaseInstrumentAction {
public:
    /// `brokenDetail` is inactive until it takes the place of the sprites of `hideOnExtraction`.
    DetailExtractionAction(wisp::InstrumentId instrumentId, ActionFeedback feedback,
                           wisp::BrokenDetail& brokenDetail, Sprites hideOnExtraction);

    void Describe(Fields& fields) override;

    wisp::BrokenDetail& BrokenDetail() const { return *_brokenDetail; }

    void Action() override;
    void Skip() override;

private:
    void OnActivate() override;
    void Finish();

    TrashBasket* _trashBasket = nullptr;
    GameplayBlocker* _blocker = nullptr;
    Handle<wisp::BrokenDetail> _brokenDetail;
    Sprites _hideOnExtraction;
};

} // namespace wisp
