#pragma once

#include "engine/core/Node.h"
#include "repair/breakings/Breaking.h"
#include "repair/plan/Draws.h"
#include "repair/plan/StepBuilder.h"

namespace wisp {

/// Makes the breakings of an event's file, as components on one object.
class BreakingBuilder {
public:
    /// Breakings, of which a play draws between `least` and `most`.
    struct Choice {
        Breakings breakings;
        int least = 1;
        int most = 1;
        Draws draws;
    };

    BreakingBuilder(Object& holder, const Subject& subject)
        : _holder(holder), _subject(subject), _steps(subject) {}

    /// `count` is [least, most], or null for one.
    Choice BuildChoice(const Node& breakings, const Node& count);

private:
    struct Built {
        Handle<AbstactBreaking> breaking;
        Draws draws;
    };

    Built Build(const Node& node);
    Built BuildVariants(const Node& node);
    Built BuildOneOf(const Node& node);
    Built BuildSigns(const Node& node);
    /// Notes what its phases need in `draw`.
    BreakingVariant BuildVariant(const Node& node, Draws::Draw& draw);
    void CheckTool(const Node& node, const PlanStep& step) const;

    Object& _holder;
    const Subject& _subject;
    StepBuilder _steps;
    /// What the word "rotated" stands for, inside a sign's other breaking.
    std::optional<Built> _rotated;
};

} // namespace wisp
