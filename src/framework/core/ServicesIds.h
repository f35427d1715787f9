/*
 * Builds the addresses behind the link buttons: the store page comes from the app's own
 * identifier, the others from the app settings, so those can change without touching code.
 */
#pragma once

#include "engine/device/Application.h"
#include "engine/storage/AppSettings.h"

#include <string>

namespace wisp {

/// The store's and the maker's pages that buttons link to.
namespace ServicesIds {

// The market scheme is handled by the store app on Android, not by a web page.
inline std::string VotingURL() {
    return "market://details?id=" + std::string(Application::Identifier);
}

inline std::string PublucherURL(const AppSettings& settings) {
    return settings.GetString("publisherUrl");
}

// Puts exactly one slash between site and page when the setting ends with one or none: "site" and
// "site/" both give "site/terms-of-use.html".
inline std::string MakerPageUrl(const AppSettings& settings, std::string_view page) {
    const std::string& site = settings.GetString("makerSite");
    return site + (site.ends_with('/') ? "" : "/") + std::string(page);
}

inline std::string TermOfUseUrl(const AppSettings& settings) {
    return MakerPageUrl(settings, "terms-of-use.html");
}

inline std::string PrivacyStatementUrl(const AppSettings& settings) {
    return MakerPageUrl(settings, "privacy-policy.html");
}

} // namespace ServicesIds

} // namespace wisp
