#pragma once

namespace wisp {

/// Holds the ad banner back for as long as anybody has a lock on it. A lock is known by its address, and
/// taking it twice is taking it once.
class IBannerPause {
public:
    virtual ~IBannerPause() = default;

    virtual void Pause(const void* lockObject) = 0;
    virtual void Resume(const void* lockObject) = 0;
};

} // namespace wisp
