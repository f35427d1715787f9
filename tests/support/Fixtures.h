#pragma once

#include <filesystem>

namespace wisp {

/// tests/fixtures, through the link that the build leaves beside the test programs.
inline std::filesystem::path FixtureFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fixtures";
}

} // namespace wisp
