#pragma once

#include "repair/actions/AbstractAction.h"
#include "repair/tools/NewDetail.h"

#include <map>

namespace wisp {

class Subject;
struct PartName;
struct PlanStep;

/// Makes the action of each step, with its target, animation and effects, on the parts of a subject.
class StepBuilder {
public:
    /// A variant's effects, by the part that they come from.
    using EffectsByPart = std::map<std::string, Handle<ParticleSystem>>;

    explicit StepBuilder(const Subject& subject) : _subject(subject) {}

    AbstractAction& Build(const PlanStep& step, const EffectsByPart& effects);
    /// A new one of Gameplay/Effects, in front of the middle of a part.
    ParticleSystem& AddEffect(const PartName& part, std::string_view name) const;

private:
    Vec3 MiddleOf(const PartName& part) const;
    Object& AddTarget(const PlanStep& step) const;
    AbstractAnim* AddAnim(Object& target, const PlanStep& step, const Effects& stopped) const;

    const Subject& _subject;
    int _nextDetailId = NewDetail::FirstId;
};

} // namespace wisp
