#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace wisp {

/// A random source that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[static_cast<size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    uint64_t _state;
};

} // namespace wisp
