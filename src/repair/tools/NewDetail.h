#pragma once

#include <string>

namespace wisp {

/// What makes one new part differ from another.
struct NewDetail {
    /// Parts and tools find their targets by the same kind of number, so these start above every tool's.
    static constexpr int FirstId = 1000;

    int id = FirstId;
    std::string picture;
};

} // namespace wisp
