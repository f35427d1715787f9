#pragma once

#include "engine/base/Log.h"

#include <string>

namespace wisp {

/// Collects the engine's log, a line for each entry.
struct LogCapture {
    std::string text;
    LogRedirect redirect{[this](LogLevel, std::string_view line) { text.append(line).append("\n"); }};

    bool Has(std::string_view words) const { return text.find(words) != std::string::npos; }
};

} // namespace wisp
