#pragma once

#include <optional>
#include <string>

namespace wisp {

/// A network's details of the ad that an event concerns.
struct AdInfo {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;

    std::string ToString() const;
};

/// Only some networks give any.
using OptionalAdInfo = std::optional<AdInfo>;

} // namespace wisp
