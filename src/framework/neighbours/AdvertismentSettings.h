#pragma once

namespace wisp {

struct AdvertismentSettings {
    /// Every user counts as a child, whatever age was entered.
    static constexpr bool AlwaysUnderage = true;
};

} // namespace wisp
