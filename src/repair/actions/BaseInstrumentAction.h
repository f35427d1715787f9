#pragma once

#include "repair/InstrumentId.h"
#include "repair/actions/AbstractAction.h"

namespace wisp {

/// A step that is done with a tool.
class BaseInstrumentAction : public AbstractAction {
public:
    BaseInstrumentAction(wisp::InstrumentId instrumentId, ActionFeedback feedback)
        : AbstractAction(std::move(feedback)), _instrumentId(instrumentId) {}

    wisp::InstrumentId InstrumentId() const { return _instrumentId; }

    void Action() override {
        Complete();
        ShowDone(FadeSeconds);
    }

protected:
    static constexpr float FadeSeconds = 0.25f;

private:
    bool GetCompareResult(int id) const override { return id == static_cast<int>(_instrumentId); }

    wisp::InstrumentId _instrumentId;
};

/// Fastens something; all that sets it apart is its animation.
class DetailBindingAction : public BaseInstrumentAction {
public:
    using BaseInstrumentAction::BaseInstrumentAction;
};

} // namespace wisp
