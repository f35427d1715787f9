/*
 * Sends a request to one server after another until one succeeds or none is left. Load and
 * LoadAssetBundle both enter at Attempt with the Cdn server; the answer goes to Conclude, which
 * ends the request or calls Attempt again with the server that ServerAfter names. The order is
 * Cdn, Kova, then the server for the player's language. The request travels along by copy and
 * keeps its number, so the log lines of all its attempts can be matched. In the end one of its two
 * callbacks runs.
 */
#include "kova/loading/KovaWebLoader.h"

#include "engine/core/Core.h"
#include "engine/network/Http.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Preferences.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/loading/AssetBundleStore.h"

#include <fmt/core.h>

namespace wisp {

namespace {

constexpr std::string_view DebugServerKey = "KOVA_DEBUG_SERVER";
constexpr std::string_view ServerSetting = "dataServer";
constexpr float TimeoutSeconds = 15;
// Both limits hold for each attempt, not for the whole request: with three servers a bundle can
// take 900 seconds to fail, and a plain file 45.
constexpr float BundleTimeoutSeconds = 300;

/// By raw language code.
constexpr std::pair<std::string_view, ServerId> RegionalServers[] = {
    {"ru", ServerId::Cis},   {"uk", ServerId::Cis}, {"tr", ServerId::Ar},     {"ar", ServerId::Ar},
    {"fa-ir", ServerId::Ar}, {"en", ServerId::Usa}, {"es-mx", ServerId::Usa}, {"pt-br", ServerId::La},
    {"fr", ServerId::Eu},    {"es", ServerId::Eu},  {"de", ServerId::Eu},     {"pt", ServerId::Eu},
    {"it", ServerId::Eu},    {"pl", ServerId::Eu},  {"zh", ServerId::Id},     {"zh-tw", ServerId::Id},
    {"ko", ServerId::Id},    {"ja", ServerId::Id},  {"vi", ServerId::Id},     {"ms", ServerId::Id},
    {"hi", ServerId::Id},    {"id", ServerId::Id},  {"th", ServerId::Id},
};

} // namespace

void KovaWebLoader::Describe(Fields& fields) {
    fields.Injected(_http).Injected(_settings).Injected(_preferences).Injected(_bundleStore);
    fields.Injected(_debugService).Injected(_localization);
}

void KovaWebLoader::Load(std::string url, Done successCallback, Done failCallback) {
    Attempt({++_requestCounter, std::move(url), std::move(successCallback), std::move(failCallback)},
            ServerId::Cdn);
}

void KovaWebLoader::LoadAssetBundle(std::string url, Done successCallback, Done failCallback,
                                    const AssetBundleData& assetBundleData) {
    Attempt({++_requestCounter, std::move(url), std::move(successCallback), std::move(failCallback),
             LoadMode::AssetBundle, assetBundleData},
            ServerId::Cdn);
}

bool KovaWebLoader::EnableDebugServers() const {
    return _preferences->GetInt(DebugServerKey) == 1;
}

void KovaWebLoader::SetEnableDebugServers(bool enable) {
    _preferences->SetInt(DebugServerKey, enable ? 1 : 0);
}

std::string KovaWebLoader::GetServerUrl(ServerId server, std::string_view url) const {
    std::string_view base = _settings->GetString(fmt::format("{}{}", ServerSetting, NameOf(server)));
    // A server's own setting, such as dataServerCdn, wins; the plain dataServer stands in for any
    // server without one.
    if (base.empty())
        base = _settings->GetString(ServerSetting);
    if (base.empty())
        return {};
    if (base.ends_with('/'))
        base.remove_suffix(1);
    // A base that names its scheme keeps it. A bare "host/" has lost its slash by now, gets https,
    // and with "a.json" ends as host/velmora/a.json.
    const bool isBareHost = base.find("://") == std::string_view::npos;
    return fmt::format("{}{}/velmora/{}", isBareHost ? "https://" : "", base, url);
}

void KovaWebLoader::Attempt(const Request& request, ServerId server) {
    // Read anew at each attempt, so the switch also redirects a request that is already between
    // servers. It must come before the lambda below copies server: Conclude then sees Debug, which
    // has no successor, and the request ends after this attempt.
    if (EnableDebugServers())
        server = ServerId::Debug;
    const std::string url = GetServerUrl(server, request.url);
    _debugService->Log(LogTag, fmt::format("Request [{}] started\n{}", request.id, url));

    // Request and server are captured by value, as the answer can arrive after this call has
    // returned.
    const Done conclude{
        this, [this, request, server](const HttpResponse& response) { Conclude(request, server, response); }};
    if (request.mode == LoadMode::AssetBundle)
        _bundleStore->Get({.url = url, .timeoutSeconds = BundleTimeoutSeconds}, request.bundle, conclude);
    else
        _http->Get({.url = url, .timeoutSeconds = TimeoutSeconds}, conclude);
}

void KovaWebLoader::Conclude(const Request& request, ServerId server, const HttpResponse& response) {
    if (response.Succeeded()) {
        request.successCallback(response);
        _debugService->Log(LogTag, fmt::format("Request [{}] success", request.id));
        return;
    }
    _debugService->Log(LogTag, fmt::format("Request [{}] failed with error: {}", request.id, response.error));
    // Failures on the way are only logged; the caller gets the response of the last server tried.
    if (const std::optional<ServerId> next = ServerAfter(server))
        Attempt(request, *next);
    else
        request.failCallback(response);
}

std::optional<ServerId> KovaWebLoader::ServerAfter(ServerId server) const {
    if (server == ServerId::Cdn)
        return ServerId::Kova;
    if (server == ServerId::Kova) {
        // The code is read when Kova has failed, not when the request began. It must match an
        // entry exactly: "es-mx" leads to Usa and "es" to Eu, but "de-at" would find nothing, as
        // there is no fallback to "de".
        const std::string languageCode = _localization->CurrentRawLanguageCode();
        for (const auto& [code, regionalServer] : RegionalServers)
            if (code == languageCode)
                return regionalServer;
    }
    // Reached from a regional server, from Debug, and from Kova when the language has no entry.
    // This is what keeps the chain finite.
    return std::nullopt;
}

} // namespace wisp
