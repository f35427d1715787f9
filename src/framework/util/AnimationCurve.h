#pragma once

#include <vector>

namespace wisp {

class Node;

/// A smooth curve through keys, level before the first and after the last.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    float Evaluate(float time) const;
};

/// A list of [time, value] or [time, value, slope].
void Read(const Node& node, AnimationCurve& curve);

} // namespace wisp
