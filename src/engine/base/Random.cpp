/*
 * Advances a 64-bit state and scrambles it, and derives ranged integers and floats from those
 * bits.
 */
#include "engine/base/Random.h"

namespace wisp {

uint64_t Random::Next() {
    // SplitMix64.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, as the difference of two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 without rounding up.
    constexpr int MantissaBits = 24;
    return static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

} // namespace wisp
