/*
 * Turns authored nodes into animation graphs, and finds states, parameters and track values in
 * them. A graph written in place is read afresh, while one named by path is read once per world
 * and shared. Reading starts from a copy of the base graph, if there is one, names all states,
 * fills them in and then adds the transitions. Names of states, channels and parameters become
 * indices into the graph's lists, so entries may be appended or replaced in place but must not be
 * moved.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/core/Core.h"

#include <algorithm>
#include <map>

namespace wisp {

namespace {

constexpr float DefaultFade = 0.15f;

struct GraphFiles {
    std::map<std::string, std::shared_ptr<const AnimationGraph>> byPath;
};

// Appends only what is missing, so indices given out earlier, also those inherited from a base
// graph, stay right.
template <class T>
size_t IndexOrAdd(std::vector<T>& list, const T& value) {
    const auto index = static_cast<size_t>(std::ranges::find(list, value) - list.begin());
    if (index == list.size())
        list.push_back(value);
    return index;
}

std::vector<std::pair<std::string, Node>> EntriesIfAny(const Node& node) {
    return node.IsNull() ? decltype(node.Entries())() : node.Entries();
}

float ReadValue(const Node& value) {
    return value.IsBool() ? static_cast<float>(value.Bool()) : ReadAs<float>(value);
}

size_t ReadStateName(const AnimationGraph& graph, const Node& name) {
    const auto state = graph.FindState(name.Text());
    if (!state)
        name.Fail("there is no state \"" + name.Text() + '"');
    return *state;
}

// Accepts a single value, which holds throughout, or a list. A plain item takes its time from its
// place in the list: [0, 10, 0] over 1 second gives keys at 0, 0.5 and 1. An item may instead give
// its own time, and an ease that replaces the state's.
std::vector<AnimationGraph::Key> ReadKeys(const Node& node, float seconds, Ease ease) {
    if (!node.IsList())
        return {{0, ReadValue(node)}};
    const std::vector<Node> items = node.Items();
    const float spacing = items.size() > 1 ? seconds / static_cast<float>(items.size() - 1) : 0;
    std::vector<AnimationGraph::Key> keys;
    for (const Node& item : items) {
        if (!item.IsList()) {
            keys.push_back({spacing * static_cast<float>(keys.size()), ReadValue(item), ease});
            continue;
        }
        const std::vector<Node> key = item.Items();
        if (key.size() != 2 && key.size() != 3)
            item.Fail("expected [time, value] or [time, value, ease]");
        keys.push_back(
            {ReadAs<float>(key[0]), ReadValue(key[1]), key.size() == 3 ? ReadAs<Ease>(key[2]) : ease});
    }
    // Equal times pass, which makes a jump: from that moment the later key counts. An empty list
    // must fail, as ValueAt reads a key without checking that there is one.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimationGraph::Key::time))
        node.Fail("expected keys in order of time");
    return keys;
}

std::vector<AnimatedProperty> PropertiesNamed(const std::string& name, const Node& track) {
    if (name == "scale")
        return {AnimatedProperty::scaleX, AnimatedProperty::scaleY};
    const auto property = ParseEnum<AnimatedProperty>(name);
    if (!property)
        track.Fail("there is no property \"" + name + '"');
    return {*property};
}

void ReadState(AnimationGraph& graph, AnimationGraph::State& state, const Node& node) {
    Ease ease = Ease::InOutSine;
    Node next, tracks;
    Fields fields;
    fields.Authored("seconds", state.seconds).Authored("loop", state.loop).Authored("fade", state.fade);
    fields.Authored("ease", ease).Authored("next", next).Authored("tracks", tracks).Load({&node, 1});
    // The animator wraps the time of a looping state by this length, which 0 would break.
    if (state.seconds <= 0)
        node.Fail("a state must last more than 0 seconds");
    if (!next.IsNull())
        state.next = ReadStateName(graph, next);

    for (const auto& [name, track] : EntriesIfAny(tracks)) {
        // The last dot separates the part from the property: "arm.hand.x" moves x of "arm.hand",
        // and a plain "x" moves the animator's own object.
        const size_t dot = name.rfind('.');
        const bool onPart = dot != std::string::npos;
        for (const AnimatedProperty property : PropertiesNamed(onPart ? name.substr(dot + 1) : name, track))
            state.tracks.push_back({IndexOrAdd(graph.channels, {onPart ? name.substr(0, dot) : "", property}),
                                    ReadKeys(track, state.seconds, ease),
                                    property == AnimatedProperty::active});
    }
}

AnimationGraph::Transition ReadTransition(AnimationGraph& graph, const Node& node) {
    Node from, to, when;
    std::optional<std::string> trigger;
    std::optional<float> fade;
    Fields fields;
    fields.Authored("from", from).Required("to", to).Authored("when", when).Authored("trigger", trigger);
    fields.Authored("fade", fade).Load({&node, 1});

    AnimationGraph::Transition transition{.to = ReadStateName(graph, to)};
    // The state must be resolved first, as its fade serves when the transition gives none.
    transition.fade = fade.value_or(graph.states[transition.to].fade);
    if (!from.IsNull())
        for (const Node& name : from.IsList() ? from.Items() : std::vector{from})
            transition.from.push_back(ReadStateName(graph, name));
    if (trigger)
        transition.trigger = IndexOrAdd(graph.parameters, *trigger);
    for (const auto& [name, value] : EntriesIfAny(when))
        transition.conditions.push_back(
            {IndexOrAdd(graph.parameters, name), value.IsBool() ? value.Bool() : value.Integer()});
    // With neither, the transition would be open whenever its "from" allowed it.
    if (!trigger && transition.conditions.empty())
        node.Fail("expected \"when\" or \"trigger\"");
    return transition;
}

std::shared_ptr<const AnimationGraph> ReadGraph(const Node& node) {
    std::shared_ptr<const AnimationGraph> base;
    Node states;
    std::vector<Node> transitions;
    Fields fields;
    fields.Authored("base", base).Required("states", states).Authored("transitions", transitions);
    fields.Load({&node, 1});

    // Works on a copy, as the base may be shared. A state that the base has too is replaced whole
    // but keeps its index, so inherited transitions still lead to it.
    auto graph = std::make_shared<AnimationGraph>(base ? *base : AnimationGraph());
    graph->file = node.File();
    // All are named first, as one may lead to a later one.
    for (const auto& [name, state] : states.Entries())
        if (const auto inherited = graph->FindState(name))
            graph->states[*inherited] = {.name = name, .fade = DefaultFade};
        else
            graph->states.push_back({.name = name, .fade = DefaultFade});
    if (graph->states.empty())
        states.Fail("expected at least one state");
    for (const auto& [name, state] : states.Entries())
        ReadState(*graph, graph->states[*graph->FindState(name)], state);
    // Added after the inherited ones, which therefore win when several are open, as the animator
    // takes the first.
    for (const Node& transition : transitions)
        graph->transitions.push_back(ReadTransition(*graph, transition));
    return graph;
}

} // namespace

// Holds the first value before the first key and the last value after the last. Between keys at 0
// and 1 second with values 0 and 10, a linear ease gives 2.5 at 0.25.
float AnimationGraph::Track::ValueAt(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    // This key is not later than the time, and the next one is strictly later, so the division
    // below is never by 0.
    const Key& from = to[-1];
    if (to == keys.end() || stepped)
        return from.value;
    return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

std::optional<size_t> AnimationGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

std::optional<size_t> AnimationGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

void Read(const Node& node, std::shared_ptr<const AnimationGraph>& graph) {
    if (!node.IsText()) {
        graph = ReadGraph(node);
        return;
    }
    World& world = node.Services().GetWorld();
    if (!world.HasTemplate(node.Text()))
        node.Fail("there is no animation \"" + node.Text() + '"');
    // Reading a graph may read its base through this function and add to the same map; a std::map
    // keeps this reference valid meanwhile.
    auto& shared = world.Shared<GraphFiles>().byPath[node.Text()];
    if (!shared)
        shared = ReadGraph(world.Template(node.Text()));
    graph = shared;
}

} // namespace wisp
