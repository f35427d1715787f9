#pragma once

#include "Atlas.h"

#include <filesystem>

namespace wisp {

/// Baked atlases, each in a folder named after all that it was made from. Any number of checkouts may use
/// one cache at the same time.
class BakeCache {
public:
    /// Lies in the user's cache folder, or in `fallback` when that cannot be written.
    explicit BakeCache(const std::filesystem::path& fallback);

    std::filesystem::path EntryFor(const Atlas& atlas) const;
    /// Whether the entry is there; if so, it counts as used just now.
    bool Use(const std::filesystem::path& entry) const;
    /// The entry appears whole or not at all.
    void Store(const std::filesystem::path& entry, const BakedFiles& files) const;
    void RemoveLongUnused() const;

private:
    std::filesystem::path _folder;
};

} // namespace wisp
