#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wisp {

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file whole, making its folder if need be. A failure is logged and leaves the old file as it
/// was; so does a kill or a power cut at any moment.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged", or "<name>.damaged2" and so on, and logs that.
bool SetFileAside(const std::filesystem::path& file);

/// False for a path that is absolute or climbs out of the folder that it is relative to.
bool StaysInsideFolder(std::string_view relativePath);

} // namespace wisp
