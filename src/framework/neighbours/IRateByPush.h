#pragma once

namespace wisp {

/// What the session asks of the rate flow.
class IRateByPush {
public:
    virtual ~IRateByPush() = default;

    /// Whether the app was opened from the reminder to rate it. Asked before the rate flow has started.
    virtual bool GetOpenedWithRateByPush() const = 0;
};

} // namespace wisp
