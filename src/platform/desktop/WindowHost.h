#pragma once

#include "engine/Engine.h"

#include <functional>

namespace wisp {

/// Opens the window and the speakers, lets `start` set the app going, and runs it until it quits. The mouse
/// is finger 0, Escape is the back key, and minimising pauses.
void RunInWindow(const LaunchOptions& options, const std::function<void(Engine&)>& start);

} // namespace wisp
