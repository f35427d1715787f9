#pragma once

#include "engine/base/Math.h"
#include "repair/InstrumentId.h"
#include "repair/plan/PartName.h"

namespace wisp {

WISP_ENUM(StepKind, use, bind, extract, place, clean, rust, create);

/// One step of an event's file, as docs/content.md describes it.
struct PlanStep {
    /// Throws a ContentError, also for a key that means nothing to its kind.
    explicit PlanStep(const Node& node);

    /// Whether the tool is held on it, rather than set to work.
    bool IsHeld() const {
        return kind == StepKind::clean || kind == StepKind::rust || kind == StepKind::create;
    }

    StepKind kind;
    /// At least one; the child is shown to the first.
    PartNames parts;
    /// A part is placed without.
    std::optional<InstrumentId> tool;

    PartNames show, hide, stop;
    /// Shown when its phase begins, such as the dashed outline of a part that it places.
    PartNames reveal;
    PartNames screws, turn, move, grow;
    float angle = 0;
    /// In units, y up.
    Vec2 by{0, 0};
    /// Of holding.
    std::optional<float> seconds;
    /// Of rust.
    std::optional<Color> color;
};

} // namespace wisp
