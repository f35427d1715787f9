/*
 * Each update takes the first open transition, or else the state's successor once its time is up,
 * then advances the time and poses the parts. A pose is worked out for all channels and blended
 * from the values held when the state was entered. The channels and both value lists share the
 * graph's channel indices, and the parameters share its parameter indices, so creation must size
 * them before the first pose.
 */
#include "engine/animation/Animator.h"

#include "engine/base/ContentError.h"
#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace wisp {

WISP_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields.Required("animation", _graph).Authored("speed", _speed).Authored("restPose", _channels);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto parameter = _graph->FindParameter(name)) {
        // Another component may speak to it before it has been created.
        _parameters.resize(_graph->parameters.size());
        _parameters[*parameter] = value;
    }
}

// Gives 0 both for a name the graph lacks and for a parameter that nobody has set yet.
int Animator::GetInteger(std::string_view name) const {
    const auto parameter = _graph->FindParameter(name);
    return parameter && *parameter < _parameters.size() ? _parameters[*parameter] : 0;
}

void Animator::OnCreate() {
    _parameters.resize(_graph->parameters.size());
    _values.resize(_graph->channels.size());
    // A clone already has its channels from the described fields. Collecting them again would take
    // its present pose for the rest pose.
    if (_channels.size() == _graph->channels.size())
        return;
    _channels.clear();
    for (const auto& [name, property] : _graph->channels) {
        Object* part = name.empty() ? &GetObject() : GetObject().Find(name);
        if (!part)
            throw ContentError(
                fmt::format("{}: {} has no part \"{}\"", _graph->file, GetObject().Path(), name));
        _channels.emplace_back(*part, property);
    }
}

void Animator::OnActivate() {
    // A fade of 0 shows the first state's pose at once, with nothing left of an earlier
    // activation.
    Enter(0, 0);
    Pose();
}

// Clears only parameters that serve as triggers; the others keep their values until the next
// activation.
void Animator::OnDeactivate() {
    for (const AnimationGraph::Transition& transition : _graph->transitions)
        if (transition.trigger)
            _parameters[*transition.trigger] = 0;
}

void Animator::FrameUpdate() {
    const AnimationGraph::State& state = _graph->states[_state];
    const auto open =
        std::ranges::find_if(_graph->transitions, [this](const auto& one) { return IsOpen(one); });
    if (open != _graph->transitions.end()) {
        if (open->trigger)
            _parameters[*open->trigger] = 0;
        Enter(open->to, open->fade);
    } else if (state.next && _time >= state.seconds) {
        Enter(*state.next, _graph->states[*state.next].fade);
    }
    // Runs after a change of state too, so a new state's first pose is already one step in.
    _time += Time().Delta() * _speed;
    Pose();
}

bool Animator::IsOpen(const AnimationGraph::Transition& transition) const {
    if (!transition.from.empty() && std::ranges::find(transition.from, _state) == transition.from.end())
        return false;
    // A trigger may start the present state over. A condition, which goes on holding, must not.
    if (transition.trigger ? !_parameters[*transition.trigger] : transition.to == _state)
        return false;
    return std::ranges::all_of(transition.conditions, [this](const AnimationGraph::Condition& condition) {
        return _parameters[condition.parameter] == condition.value;
    });
}

void Animator::Enter(size_t state, float fade) {
    _state = state;
    _time = 0;
    _fade = fade;
    // Taken before the next pose overwrites the values, so a fade cut short goes on from what is
    // shown.
    _valuesAtEntry = _values;
}

void Animator::Pose() {
    const AnimationGraph::State& state = _graph->states[_state];
    // Channels that this state has no track for thus return to rest instead of keeping the last
    // state's value.
    std::ranges::transform(_channels, _values.begin(), &PartChannel::Neutral);
    for (const AnimationGraph::Track& track : state.tracks)
        _values[track.channel] = track.ValueAt(state.loop ? std::fmod(_time, state.seconds) : _time);

    // A fade of 0 gives 1 here without dividing by it.
    const float blend = _time < _fade ? Eased(Ease::InOutSine, _time / _fade) : 1;
    for (size_t i = 0; i < _channels.size(); ++i) {
        float from = _valuesAtEntry[i];
        // A wheel that has turned many times must not unwind.
        if (_graph->channels[i].property == AnimatedProperty::rotation)
            from = _values[i] - DeltaAngle(from, _values[i]);
        _values[i] = Lerp(from, _values[i], blend);
        _channels[i].Apply(_values[i]);
    }
}

} // namespace wisp
