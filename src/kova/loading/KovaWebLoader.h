#pragma once

#include "engine/core/Component.h"
#include "engine/network/IHttpClient.h"
#include "kova/data/AssetBundlesData.h"
#include "kova/loading/ServerId.h"

namespace wisp {

class AppSettings;
class AssetBundleStore;
class Http;
class IDebugService;
class ILocalizationController;
class Preferences;

WISP_ENUM(LoadMode, Default, AssetBundle);

/// Every download from the maker's data servers. A request tries Cdn, then Kova, then the server of the
/// player's region, and ends in one of its callbacks in a later frame. A server that is not set fails its
/// attempt without touching the network.
class KovaWebLoader : public Component {
public:
    /// Takes the last attempt's response.
    using Done = Callback<const HttpResponse&>;

    static constexpr std::string_view LogTag = "KOVA_WEB";

    void Describe(Fields& fields) override;

    /// `url` is relative. An empty body is a success: the caller judges it.
    void Load(std::string url, Done successCallback, Done failCallback);
    /// The body is the bundle's archive, which has passed its checksum. One that is cached is not asked for.
    void LoadAssetBundle(std::string url, Done successCallback, Done failCallback,
                         const AssetBundleData& assetBundleData);

    /// While this is on, only the Debug server is asked. It lasts from one run to the next.
    bool EnableDebugServers() const;
    void SetEnableDebugServers(bool enable);

    /// Empty for a server that is not set.
    std::string GetServerUrl(ServerId server, std::string_view url) const;

private:
    struct Request {
        int id;
        std::string url;
        Done successCallback;
        Done failCallback;
        LoadMode mode = LoadMode::Default;
        AssetBundleData bundle = {};
    };

    void Attempt(const Request& request, ServerId server);
    void Conclude(const Request& request, ServerId server, const HttpResponse& response);
    std::optional<ServerId> ServerAfter(ServerId server) const;

    int _requestCounter = 0;
    Http* _http = nullptr;
    AppSettings* _settings = nullptr;
    Preferences* _preferences = nullptr;
    AssetBundleStore* _bundleStore = nullptr;
    IDebugService* _debugService = nullptr;
    ILocalizationController* _localization = nullptr;
};

} // namespace wisp
