#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// Two bits: 1 lifts the server's rules for icons, and 2 the game's rule for when the gift is due.
WISP_ENUM(CrosspromoIconDebugMode, AllKovaRules, IgnoreServerRules, IgnoreAppRules, IgnoreAllRules);

/// The debug panel's choice for this run, as `GetWorld().Shared<CrosspromoIconDebug>()`.
struct CrosspromoIconDebug {
    /// Asked with IgnoreServerRules or IgnoreAppRules.
    bool Has(CrosspromoIconDebugMode bit) const {
        return (static_cast<int>(mode) & static_cast<int>(bit)) != 0;
    }

    CrosspromoIconDebugMode mode = CrosspromoIconDebugMode::AllKovaRules;
};

} // namespace wisp
