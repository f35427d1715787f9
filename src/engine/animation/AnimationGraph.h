#pragma once

#include "engine/base/Enum.h"
#include "engine/time/Ease.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wisp {

class Node;

/// What a track moves, spelled as in the files.
WISP_ENUM(AnimatedProperty, x, y, rotation, scaleX, scaleY, alpha, active);

/// States of key frames and the transitions between them, as docs/content.md describes their JSON. It names
/// parts and points at none, so any number of animators can share one.
struct AnimationGraph {
    /// One property of one part; no name means the animator's own object.
    struct Channel {
        std::string part;
        AnimatedProperty property;

        bool operator==(const Channel&) const = default;
    };

    struct Key {
        float time = 0;
        float value = 0;
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    struct Track {
        size_t channel = 0;
        std::vector<Key> keys;
        /// Each value holds until the next key.
        bool stepped = false;

        float ValueAt(float time) const;
    };

    struct State {
        std::string name;
        float seconds = 1;
        bool loop = false;
        /// Follows when this one has played; with none, the last pose stays.
        std::optional<size_t> next;
        /// The seconds that the pose takes to blend into this state's.
        float fade = 0;
        std::vector<Track> tracks;
    };

    struct Condition {
        size_t parameter = 0;
        int value = 0;
    };

    struct Transition {
        /// None means any.
        std::vector<size_t> from;
        size_t to = 0;
        std::vector<Condition> conditions;
        /// The parameter that must have been triggered, and is then used up.
        std::optional<size_t> trigger;
        float fade = 0;
    };

    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

    /// For messages.
    std::string file;
    std::vector<Channel> channels;
    std::vector<std::string> parameters;
    /// The first is where an animator starts.
    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// A graph is authored in place, or as the path of a file that holds it.
void Read(const Node& node, std::shared_ptr<const AnimationGraph>& graph);

} // namespace wisp
