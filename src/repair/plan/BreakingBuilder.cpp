/*
 * Turns the breakings of an event's file into components on one holder object, and works out
 * alongside what each way of drawing them needs from the panel. BuildChoice is the way in; it
 * calls Build for each item, which picks a builder by the keys of the node and may come back to
 * itself through nested breakings. Each result pairs a breaking with its Draws, and the two have
 * to describe the same possibilities, since the caller judges by the Draws whether the event can
 * be played. Content that does not fit fails at the node where it stands.
 */
#include "repair/plan/BreakingBuilder.h"

#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "repair/breakings/AlternativeBreaking.h"
#include "repair/breakings/SignBreaking.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/plan/PlanStep.h"
#include "repair/plan/Subject.h"

#include <array>
#include <fmt/core.h>

namespace wisp {

BreakingBuilder::Choice BreakingBuilder::BuildChoice(const Node& breakings, const Node& count) {
    Choice choice;
    std::vector<Draws> draws;
    for (const Node& item : breakings.Items()) {
        const Built built = Build(item);
        choice.breakings.push_back(built.breaking);
        draws.push_back(built.draws);
    }
    if (draws.empty())
        breakings.Fail("expected at least one breaking");

    // Without a count, exactly one breaking is drawn. With three breakings [0, 3] is the widest
    // range that passes, while [2, 1] and [1, 4] fail.
    if (!count.IsNull()) {
        const auto range = ReadAs<std::vector<int>>(count);
        if (range.size() != 2 || range[0] < 0 || range[0] > range[1] || range[1] > std::ssize(draws))
            count.Fail(fmt::format("expected [least, most] of the {} breakings", draws.size()));
        choice.least = range[0];
        choice.most = range[1];
    }
    choice.draws = Draws::SomeOf(draws, choice.least, choice.most);
    return choice;
}

BreakingBuilder::Built BreakingBuilder::Build(const Node& node) {
    if (node.IsText()) {
        // Only set while BuildSigns builds a sign's "other", so the word fails elsewhere.
        if (node.Text() != "rotated" || !_rotated)
            node.Fail("only \"rotated\" can stand for a breaking, and only in a sign's \"other\"");
        return *_rotated;
    }
    if (node.Find("oneOf"))
        return BuildOneOf(node);
    // A node with none of the known keys ends up in BuildVariants, which then asks for "variants".
    return node.Find("signs") ? BuildSigns(node) : BuildVariants(node);
}

BreakingBuilder::Built BreakingBuilder::BuildOneOf(const Node& node) {
    Node breakings, count;
    Fields().Required("oneOf", breakings).Authored("count", count).Load({&node, 1});
    const Choice choice = BuildChoice(breakings, count);
    return {&_holder.Add<AlternativeBreaking>(choice.breakings, choice.least, choice.most), choice.draws};
}

BreakingBuilder::Built BreakingBuilder::BuildSigns(const Node& node) {
    std::vector<Node> nodes;
    Fields().Required("signs", nodes).Load({&node, 1});
    if (nodes.size() != 2)
        node.Fail("expected two signs");

    std::array<SignBreaking::Sign, 2> signs;
    std::array<Built, 2> other, missing;
    for (size_t i = 0; i < signs.size(); ++i) {
        PartName root;
        Node otherNode, missingNode, rotatedNode;
        Fields fields;
        fields.Required("root", root).Required("other", otherNode).Required("missing", missingNode);
        fields.Required("rotated", rotatedNode).Load({&nodes[i], 1});

        // The order matters: "missing" is built before the word "rotated" has a meaning, and
        // "other" after it. The reset below keeps one sign's rotated breaking from reaching the
        // next sign.
        missing[i] = Build(missingNode);
        _rotated = Build(rotatedNode);
        other[i] = Build(otherNode);
        signs[i] = {&_subject.Part(root).GetTransform(), other[i].breaking, missing[i].breaking,
                    _rotated->breaking};
        _rotated.reset();
    }
    // One sign is missing while the other sign has its other breaking, so the needs pair up
    // crosswise. The rotated breaking counts only where "other" names it.
    return {&_holder.Add<SignBreaking>(signs[0], signs[1]),
            other[0].draws.And(missing[1].draws).Or(missing[0].draws.And(other[1].draws))};
}

BreakingBuilder::Built BreakingBuilder::BuildVariants(const Node& node) {
    std::vector<Node> nodes;
    Fields().Required("variants", nodes).Load({&node, 1});

    BreakingVariants variants;
    Draws draws;
    for (const Node& variant : nodes) {
        Draws::Draw draw;
        // An inactive variant is still built, and so checked, but its needs are left out because
        // it is not to be drawn.
        if (variants.emplace_back(BuildVariant(variant, draw)).isActive)
            draws = draws.Or(Draws(draw));
    }
    if (std::ranges::none_of(variants, &BreakingVariant::isActive))
        node.Fail("expected at least one active variant");
    return {&_holder.Add<Breaking>(std::move(variants)), draws};
}

BreakingVariant BreakingBuilder::BuildVariant(const Node& node, Draws::Draw& draw) {
    BreakingVariant variant;
    PartNames show, hide;
    std::vector<Node> steps;
    Node effectNames;
    Fields fields;
    fields.Authored("active", variant.isActive).Authored("show", show).Authored("hide", hide);
    fields.Authored("effects", effectNames).Required("steps", steps).Load({&node, 1});
    variant.srOnBreaking = {_subject.SpritesOf(show), _subject.SpritesOf(hide)};

    // Filled before the steps are built, so that they get the same effect objects that the
    // breaking itself uses.
    StepBuilder::EffectsByPart effects;
    if (!effectNames.IsNull())
        for (const auto& [part, name] : effectNames.Entries())
            variant.particlesOnBreaking.push_back(effects[part] =
                                                      &_steps.AddEffect({part, name}, name.Text()));

    for (const Node& stepNode : steps) {
        // Step and phase share an index. A null step keeps its place with an empty phase and a
        // null action; skipping it entirely would shift the later steps to earlier phases.
        Draws::Phase& phase = draw.emplace_back();
        Handle<AbstractAction>& action = variant.actions.emplace_back();
        if (stepNode.IsNull())
            continue;
        const PlanStep step(stepNode);
        action = &_steps.Build(step, effects);
        // A tool counts once in a phase, however many breakings share it, so it goes into a set. A
        // step without a tool places a part, and each of those takes a slot of its own.
        if (step.tool) {
            CheckTool(stepNode["tool"], step);
            phase.tools.insert(*step.tool);
        } else {
            ++phase.newParts;
        }
    }
    return variant;
}

void BreakingBuilder::CheckTool(const Node& node, const PlanStep& step) const {
    const std::string path = fmt::format(GameplayPanel::InstrumentResourcesPath, NameOf(*step.tool));
    // Reads the tool's template instead of making the tool. A CleaningInstrument component marks a
    // held tool, and that has to agree with the kind of step.
    const bool isHeld =
        _holder.Services().GetWorld().Template(path)["components"].Find("CleaningInstrument").has_value();
    if (isHeld != step.IsHeld())
        node.Fail(isHeld ? "this tool is held, and can only clean, rust or create"
                         : "this tool works by itself, and can only use, bind or extract");
}

} // namespace wisp
