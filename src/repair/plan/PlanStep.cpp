/*
 * Reads one step of an event's file and checks it. The kind is found first, because it decides
 * which keys are declared, and loading rejects the others.
 */
#include "repair/plan/PlanStep.h"

#include "engine/core/Fields.h"

#include <algorithm>

namespace wisp {
namespace {

StepKind KindOf(const Node& step) {
    // The first kind in the enum's order wins. A second kind's key is then undeclared, and fails
    // on loading.
    for (const StepKind kind : EnumValues<StepKind>())
        if (step.Find(NameOf(kind)))
            return kind;
    step.Fail("expected one of use, bind, extract, place, clean, rust and create");
}

} // namespace

PlanStep::PlanStep(const Node& node) : kind(KindOf(node)) {
    Fields fields;
    if (kind == StepKind::clean || kind == StepKind::rust)
        fields.Required(NameOf(kind), parts);
    else
        fields.Required(NameOf(kind), parts.emplace_back());
    if (kind != StepKind::place)
        fields.Required("tool", tool);
    if (kind == StepKind::bind || kind == StepKind::extract)
        fields.Authored("screws", screws)
            .Authored("turn", turn)
            .Authored("angle", angle)
            .Authored("move", move)
            .Authored("by", by);
    if (IsHeld())
        fields.Authored("seconds", seconds);
    if (kind == StepKind::rust)
        fields.Authored("color", color);
    if (kind == StepKind::create)
        fields.Authored("grow", grow);
    fields.Authored("show", show).Authored("hide", hide).Authored("reveal", reveal).Authored("stop", stop);
    // The checks below need the loaded values. `by` is written in pixels with y down: at 100
    // pixels to a unit, (50, 20) becomes (0.5, -0.2).
    fields.Load({&node, 1});

    by = Vec2(by.x, -by.y) / PixelsPerUnit;
    // Can only happen to clean and rust, which read a list.
    if (parts.empty())
        node.Fail("expected at least one part");
    if (kind != StepKind::place && !tool)
        node.Fail("expected a tool");
    if (seconds && *seconds <= 0)
        node.Fail("expected more than 0 seconds");
    if (!grow.empty() && !stop.empty())
        node.Fail("a step cannot both grow parts and stop effects");
}

} // namespace wisp
