#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wisp {

class IAdvertismentVersionHolder {
public:
    virtual ~IAdvertismentVersionHolder() = default;

    /// The name and version of each network's library.
    virtual std::vector<std::pair<std::string, std::string>> GetAdaptersVersions() const = 0;
};

} // namespace wisp
