#pragma once

#include "engine/device/Application.h"

#include <string>

namespace wisp {

/// The store's and the maker's pages that buttons link to.
namespace ServicesIds {

inline std::string VotingURL() {
    return "market://details?id=" + std::string(Application::Identifier);
}

inline constexpr std::string_view PublucherURL = "https://store.velmora.example/apps";
inline constexpr std::string_view TermOfUseUrl = "https://velmora.example/terms-of-use";
inline constexpr std::string_view PrivacyStatementUrl = "https://velmora.example/privacy";

} // namespace ServicesIds

} // namespace wisp
