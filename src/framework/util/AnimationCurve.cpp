/*
 * Evaluates a keyed curve by cubic interpolation between neighbouring keys; Read keeps the key
 * times strictly rising, which Evaluate relies on.
 */
#include "framework/util/AnimationCurve.h"

#include "engine/core/Fields.h"

#include <algorithm>

namespace wisp {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key later than `time`, so a time that equals a key's gives that key's own value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span;
    // With level slopes, values 0 and 10 give 5 halfway.
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (a.slope * (1 - t) - b.slope * t);
}

void Read(const Node& node, AnimationCurve& curve) {
    curve.keys.clear();
    for (const Node& item : node.Items()) {
        const auto key = ReadAs<Vec3>(item);
        if (!curve.keys.empty() && key.x <= curve.keys.back().time)
            item.Fail("keys must come in order of time");
        curve.keys.push_back({key.x, key.y, key.z});
    }
}

} // namespace wisp
