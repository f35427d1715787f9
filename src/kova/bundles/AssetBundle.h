#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace wisp {

/// Downloaded content: a zip archive of data, read in memory. Nothing in it is ever unpacked or run.
class AssetBundle {
public:
    /// Null for bytes that are no zip archive.
    static std::unique_ptr<AssetBundle> Open(std::string archive);
    ~AssetBundle();

    /// Nothing for an entry that is missing, damaged or absurdly large.
    std::optional<std::string> Read(const std::string& path) const;

private:
    explicit AssetBundle(std::string archive);

    std::string _archive;
    zip* _zip = nullptr;
};

} // namespace wisp
