#pragma once

namespace wisp {

/// The review sheet of an iPhone, which this build has no way to reach.
struct IosReview {
    static constexpr bool IsAvailable = false;
    static void Show() {}
};

} // namespace wisp
