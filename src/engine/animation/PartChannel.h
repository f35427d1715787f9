#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/base/Handle.h"

namespace wisp {

class Fields;
class Object;
class Renderer;

/// One animated property of one object, with what it was at rest. Its fields are described so that a clone
/// made in mid-motion inherits the rest pose, instead of taking the pose of that moment for it.
class PartChannel {
public:
    PartChannel() = default;
    PartChannel(Object& part, AnimatedProperty property);

    void Describe(Fields& fields);

    /// The track value that leaves the part at rest.
    float Neutral() const;
    /// Touches the part only when the value is new, so that the game may move a part that is not in motion.
    void Apply(float value);

private:
    struct Faded {
        Handle<Renderer> renderer;
        /// Its alpha when the part's is 1.
        float fullAlpha = 1;

        void Describe(Fields& fields);
    };

    /// Gives the part's alpha: 0 if none of its renderers shows, and otherwise 1.
    float CollectRenderers();

    Handle<Object> _part;
    AnimatedProperty _property = AnimatedProperty::x;
    float _rest = 0;
    std::vector<Faded> _renderers;
    float _applied = 0;
};

} // namespace wisp
