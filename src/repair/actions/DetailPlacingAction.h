#pragma once

#include "repair/actions/AbstractAction.h"
#include "repair/tools/NewDetail.h"

namespace wisp {

class DetailInstrument;

/// A new part is dragged from the panel to its place.
class DetailPlacingAction : public AbstractAction {
public:
    DetailPlacingAction(NewDetail detail, ActionFeedback feedback)
        : AbstractAction(std::move(feedback)), _detail(std::move(detail)) {}

    /// That of the part it accepts.
    int Id() const { return _detail.id; }
    /// Creates the part.
    DetailInstrument& GetDetailInstrument() const;

    void Action() override;

private:
    bool GetCompareResult(int id) const override { return id == Id(); }

    NewDetail _detail;
};

} // namespace wisp
