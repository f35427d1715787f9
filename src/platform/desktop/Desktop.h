#pragma once

#include "engine/Engine.h"

#include <functional>

namespace wisp {

/// Where the running program's resources lie, whether it is in a build folder or installed.
std::vector<std::filesystem::path> ResourceFolders();

/// The frame of a `main`: parses the options and runs `body`. A bad option or setting gives one line and
/// status 2, any other exception its message and status 1.
int RunProgram(int argc, char** argv, LaunchOptions::Program program,
               const std::function<void(const LaunchOptions&)>& body);

} // namespace wisp
