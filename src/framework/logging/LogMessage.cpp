/*
 * Builds an entry's text by joining the optional time, the tag and the message, and only then
 * wraps the whole line in colour if asked.
 */
#include "framework/logging/LogMessage.h"

#include "framework/util/StringExtensions.h"

#include <fmt/core.h>

namespace wisp {

std::string LogMessage::GetMessage(bool withTime, bool withColor) const {
    const DateTime::Parts at = fireTime.ToParts();
    const std::string time =
        withTime ? fmt::format("[{:02}:{:02}:{:02}]", at.hour, at.minute, at.second) : "";
    const std::string line = fmt::format("{}{}: {}", time, tag, message);
    return withColor ? StringExtensions::Color(line, color) : line;
}

} // namespace wisp
