/*
 * Sends each line to the calling thread's newest redirect, or to stderr when it has none.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

namespace wisp {
namespace {

// Each thread has its own list, so a redirect must be destroyed on the thread that made it.
thread_local std::vector<const LogRedirect::Sink*> sinks;

} // namespace

void Log(LogLevel level, std::string_view text) {
    if (!sinks.empty()) {
        (*sinks.back())(level, text);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

LogRedirect::LogRedirect(Sink sink) : _sink(std::move(sink)) {
    sinks.push_back(&_sink);
}

LogRedirect::~LogRedirect() {
    // Removed by address, so redirects may end in any order.
    std::erase(sinks, &_sink);
}

} // namespace wisp
