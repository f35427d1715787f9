#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

/// The files shipped with the game, by relative path with extension: "Configs/PopupsConfig.json".
class Resources {
public:
    /// The folders are searched in order.
    explicit Resources(std::vector<std::filesystem::path> folders);

    /// Nothing for a missing file, or for a path that is absolute or climbs out of the folders.
    std::optional<std::filesystem::path> Find(std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path).has_value(); }
    std::optional<std::string> TryRead(std::string_view path) const;
    /// Throws a ContentError that names a missing or unreadable file.
    std::string Read(std::string_view path) const;
    /// The paths of all files with this extension in a folder and below it, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> _folders;
};

} // namespace wisp
