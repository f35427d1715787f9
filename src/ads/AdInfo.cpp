/*
 * Flattens an AdInfo into one line of name=value pairs, with the fields in their order of
 * declaration.
 */
#include "ads/AdInfo.h"

#include <fmt/format.h>

namespace wisp {

std::string AdInfo::ToString() const {
    // An absent amount prints as nothing, so "revenue=," stays distinct from a revenue of 0.
    const auto amount = [](const std::optional<double>& value) {
        return value ? fmt::to_string(*value) : "";
    };
    return fmt::format("auctionId={}, adUnit={}, country={}, ab={}, segmentName={}, adNetwork={}, "
                       "instanceName={}, instanceId={}, revenue={}, precision={}, lifetimeRevenue={}, "
                       "encryptedCPM={}",
                       auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId,
                       amount(revenue), precision, amount(lifetimeRevenue), encryptedCPM);
}

} // namespace wisp
