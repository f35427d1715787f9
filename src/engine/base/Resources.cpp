/*
 * Resolves relative resource paths against an ordered list of folders. Read builds on TryRead, and
 * that on Find, so the path check and the folder order are the same for them.
 */
#include "engine/base/Resources.h"

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

#include <set>

namespace wisp {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> folders) : _folders(std::move(folders)) {}

std::optional<fs::path> Resources::Find(std::string_view path) const {
    if (!StaysInsideFolder(path))
        return std::nullopt;
    std::error_code error;
    // The first folder that has the file wins, so an earlier folder overrides a later one.
    for (const fs::path& folder : _folders)
        if (fs::path file = folder / path; fs::is_regular_file(file, error))
            return file;
    return std::nullopt;
}

std::optional<std::string> Resources::TryRead(std::string_view path) const {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::string Resources::Read(std::string_view path) const {
    auto bytes = TryRead(path);
    if (!bytes)
        throw ContentError(std::string(path) + ": the resource is missing or cannot be read");
    return std::move(*bytes);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the paths and merges a file that several folders have into one entry.
    std::set<std::string> paths;
    // With an error code, a root that lacks the folder gives an empty range instead of throwing.
    std::error_code error;
    for (const fs::path& root : _folders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).generic_string());
    return {paths.begin(), paths.end()};
}

} // namespace wisp
