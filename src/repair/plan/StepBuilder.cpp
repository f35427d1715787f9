/*
 * Turns one plan step into a playable action on the subject's parts. Build resolves the sprites
 * and the effects to stop, adds a target with touch boxes under the step's first part, gathers the
 * animation, the "mended" effect and the sprites to show, hide and reveal in an ActionFeedback,
 * and then adds the action that suits the step's kind to that target. Names that cannot be
 * resolved are reported through the place of the part's name, and the code relies on such a Fail
 * not returning. The detail counter is the builder's only state that changes from step to step.
 */
#include "repair/plan/StepBuilder.h"

#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "repair/actions/DetailExtractionAction.h"
#include "repair/actions/DetailPlacingAction.h"
#include "repair/actions/HoldingAction.h"
#include "repair/animations/Loc2FlowerAnim.h"
#include "repair/animations/UniversalAnim.h"
#include "repair/panel/BrokenDetail.h"
#include "repair/plan/PlanStep.h"
#include "repair/plan/Subject.h"

#include <fmt/core.h>

namespace wisp {
namespace {

/// A child aims now with the tool's tip and now with the finger beside it, and either is to hit.
constexpr float SmallestTarget = 3;
/// A held tool is broad, and is expected to work as soon as its edge is on the dirt.
constexpr float SmallestHeldTarget = 4;
// Added to the whole width and height, so a centred box reaches 0.3 beyond the part on each side.
constexpr float TargetMargin = 0.6f;
constexpr float EffectDepth = -0.5f;
/// How far a part that is given no motions of its own tilts as it comes loose.
constexpr float LooseningDegrees = -7;

Effects Stopped(const PlanStep& step, const StepBuilder::EffectsByPart& effects) {
    Effects stopped;
    for (const PartName& part : step.stop) {
        const auto effect = effects.find(part.text);
        if (effect == effects.end())
            part.place.Fail("the variant starts no effect at this part");
        stopped.push_back(effect->second);
    }
    return stopped;
}

// A step that gives no seconds leaves the action with the cleaning time it already has.
HoldingAction& Timed(HoldingAction& action, const PlanStep& step) {
    if (step.seconds)
        action.SetCleaningTime(*step.seconds);
    return action;
}

} // namespace

AbstractAction& StepBuilder::Build(const PlanStep& step, const EffectsByPart& effects) {
    // The step must name at least one part, because the first one gives the target its parent and
    // position, the effects their place and a detail its picture.
    const PartName& part = step.parts.front();
    const Sprites sprites = _subject.SpritesOf(step.parts);
    const Effects stopped = Stopped(step, effects);
    Object& target = AddTarget(step);
    ActionFeedback feedback{.sprites = {_subject.SpritesOf(step.show), _subject.SpritesOf(step.hide)},
                            .anim = AddAnim(target, step, stopped),
                            .effect = &AddEffect(part, "mended"),
                            .revealed = _subject.SpritesOf(step.reveal)};

    switch (step.kind) {
    case StepKind::use:
        return target.Add<BaseInstrumentAction>(*step.tool, feedback);
    case StepKind::bind:
        return target.Add<DetailBindingAction>(*step.tool, feedback);
    case StepKind::extract: {
        // The loose detail takes the picture of the first part alone, while the action receives
        // the sprites of all the step's parts.
        Object& detail =
            target.Services().Instantiate("Gameplay/Details/Broken", &target, {_subject.PictureOf(part)});
        return target.Add<DetailExtractionAction>(*step.tool, feedback, detail.Require<BrokenDetail>(),
                                                  sprites);
    }
    case StepKind::place:
        // The first part's own sprite has to join those that the step shows before the feedback is
        // handed to the action.
        feedback.sprites.show.push_back(sprites.front());
        // Ids count up from NewDetail::FirstId and are unique within one builder only, since
        // another builder starts from the same number.
        return target.Add<DetailPlacingAction>(NewDetail{_nextDetailId++, _subject.PictureOf(part)},
                                               feedback);
    case StepKind::clean:
        return Timed(target.Add<CleaningAction>(*step.tool, feedback, sprites, stopped), step);
    case StepKind::rust: {
        auto& action = target.Add<RustCleaningAction>(*step.tool, feedback, sprites);
        if (step.color)
            action.SetColor(*step.color);
        return Timed(action, step);
    }
    case StepKind::create:
        // Only this kind goes on below the switch, where the grown parts join the sprites to show
        // and a second effect, "growth", is added beside "mended".
        break;
    }
    std::ranges::copy(_subject.SpritesOf(step.grow), std::back_inserter(feedback.sprites.show));
    return Timed(target.Add<CreatingAction>(*step.tool, feedback, Effects{&AddEffect(part, "growth")}), step);
}

Vec3 StepBuilder::MiddleOf(const PartName& part) const {
    return {_subject.BoundsOf(part).Center(), 0};
}

ParticleSystem& StepBuilder::AddEffect(const PartName& part, std::string_view name) const {
    Object& parent = _subject.Part(part);
    const std::string path = fmt::format("Gameplay/Effects/{}", name);
    if (!parent.Services().HasTemplate(path))
        part.place.Fail(fmt::format("there is no effect \"{}\"", name));
    Object& effect = parent.Services().Instantiate(path, &parent);
    effect.SetName(fmt::format("Effect {}", name));
    effect.GetTransform().SetLocalPosition(MiddleOf(part) + Vec3(0, 0, EffectDepth));
    return effect.Require<ParticleSystem>();
}

Object& StepBuilder::AddTarget(const PlanStep& step) const {
    const PartName& first = step.parts.front();
    Object& target = _subject.Part(first).CreateChild(fmt::format("{} {}", NameOf(step.kind), first.text));
    // Has to be set before the boxes are added, as their offsets are measured from the target's
    // final position.
    target.GetTransform().SetLocalPosition(MiddleOf(first));
    const float smallest = step.IsHeld() ? SmallestHeldTarget : SmallestTarget;
    for (const PartName& part : step.parts) {
        // The parts may hang under different parents, so each middle goes through world space into
        // the target's space. For the first part the offset comes out as zero.
        const Vec3 middle = _subject.Part(part).GetTransform().LocalToWorld(MiddleOf(part));
        // The minimum applies to width and height separately. A part of 2 by 5 grows to 2.6 by 5.6
        // and ends as 3 by 5.6, or as 4 by 5.6 when the tool is held.
        target.Add<BoxCollider>(glm::max(_subject.BoundsOf(part).Size() + TargetMargin, smallest),
                                Vec2(target.GetTransform().WorldToLocal(middle)));
    }
    return target;
}

AbstractAnim* StepBuilder::AddAnim(Object& target, const PlanStep& step, const Effects& stopped) const {
    // Growing takes precedence over the step's kind, and the step's move, turn, screws and angle
    // are then not used.
    if (!step.grow.empty())
        return &target.Add<Loc2FlowerAnim>(_subject.TransformsOf(step.grow));

    UniversalAnim::Elements elements{.extractedPos = step.by,
                                     .movindElems = _subject.TransformsOf(step.move),
                                     .angle = step.angle,
                                     .rotatedElems = _subject.TransformsOf(step.turn),
                                     .rotatedScrews = _subject.TransformsOf(step.screws),
                                     .particles = stopped};
    if (step.kind != StepKind::extract)
        return &target.Add<BindingAnim>(elements);
    // An extraction that moves, turns and unscrews nothing tilts its own parts instead, and the
    // angle of the step is replaced. One entry in any of the three lists is enough to keep the
    // step's angle.
    if (step.move.empty() && step.turn.empty() && step.screws.empty()) {
        elements.angle = LooseningDegrees;
        elements.rotatedElems = _subject.TransformsOf(step.parts);
    }
    return &target.Add<ExtractionAnim>(elements);
}

} // namespace wisp
