#pragma once

#include "engine/animation/PartChannel.h"
#include "engine/core/Component.h"

namespace wisp {

/// Plays the states of an animation graph on its object's parts. Parameters take effect at its next update;
/// one that no transition mentions is ignored, so a simple puppet can stand in for a rich one. Each
/// activation starts from the first state.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// Stays set until a transition uses it or the animator is deactivated.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    bool HasParameter(std::string_view name) const { return _graph->FindParameter(name).has_value(); }

    const std::string& StateName() const { return _graph->states[_state].name; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void FrameUpdate() override;

    bool IsOpen(const AnimationGraph::Transition& transition) const;
    void Enter(size_t state, float fade);
    void Pose();

    std::shared_ptr<const AnimationGraph> _graph;
    float _speed = 1;
    std::vector<PartChannel> _channels;

    std::vector<int> _parameters;
    size_t _state = 0;
    float _time = 0;
    float _fade = 0;
    /// For each channel: its value now, and when the present state was entered.
    std::vector<float> _values;
    std::vector<float> _valuesAtEntry;
};

} // namespace wisp
