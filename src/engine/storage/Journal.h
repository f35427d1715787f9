#pragma once

#include "engine/base/Json.h"

#include <cstddef>
#include <filesystem>

namespace wisp {

/// A file that only grows at its end, by one line of JSON for each entry. When an entry would take it past
/// its cap, the oldest entries are dropped.
class Journal {
public:
    static constexpr size_t DefaultCapBytes = 256 * 1024;

    /// The file and its folder are made with the first entry.
    explicit Journal(std::filesystem::path file, size_t capBytes = DefaultCapBytes);

    /// A failure is logged and loses only this entry.
    void Append(const Json& entry);

private:
    bool KeepNewest(size_t bytes) const;

    std::filesystem::path _file;
    size_t _capBytes;
};

} // namespace wisp
