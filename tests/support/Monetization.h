#pragma once

#include "framework/ids/MonetizationType.h"
#include "support/TestGame.h"

#include <fmt/core.h>

namespace wisp {

// These replace the game's built-in remote files, from its next start on. They need no server. For another
// flavour, call ContentServiceInstaller::InstallBindings in the game's `rebind`.

inline void UseMonetizationType(TestGame& game, MonetizationType type) {
    game.WriteResource("KOVA/Android/MonetizationData.json",
                       fmt::format(R"({{"Default": {{"MonetizationType": "{}"}}}})", NameOf(type)));
}

/// So that the built-in banner and interstitial can show.
inline void SwitchOnBackFill(TestGame& game) {
    game.WriteResource("KOVA/Android/AppInfo.json",
                       R"({"MediationModulesStatuses": {"CrosspromoBackFill": true}})");
}

} // namespace wisp
