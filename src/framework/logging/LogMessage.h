#pragma once

#include "engine/base/Math.h"
#include "framework/util/DateTime.h"

#include <string>

namespace wisp {

/// One entry of the log.
struct LogMessage {
    /// "[07:05:09]TAG: text", with or without the time, plain or in a rich-text colour tag.
    std::string GetMessage(bool withTime, bool withColor) const;

    DateTime fireTime;
    /// Its place in the whole log. The clock stands still within a frame, so times alone give no order.
    size_t number = 0;
    std::string tag;
    std::string message;
    Color color;
};

} // namespace wisp
