/*
 * Gives a test a folder of its own under the system's temporary directory, made on construction
 * and deleted on destruction. Failing to make it or to write a file throws, while failing to
 * delete it is ignored.
 */
#pragma once

#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace wisp {

/// An empty folder that is removed again with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "wisp-test-XXXXXX";
        // Fills in the six X's in place, so afterwards the pattern holds the real path.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make " + pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // Two copies would share one folder, and the first to go would delete it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view file) const { return _path / file; }

    void Write(std::string_view file, std::string_view bytes) const {
        if (!ReplaceFile(_path / file, bytes))
            throw std::runtime_error("Cannot write " + std::string(file));
    }

private:
    std::filesystem::path _path;
};

} // namespace wisp
