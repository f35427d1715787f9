#pragma once

#include "engine/core/Service.h"
#include "kova/bundles/AssetBundle.h"

namespace wisp {

class AssetBundleStore;
struct HttpResponse;
class IAssetBundleHolder;

/// One download of one bundle, tried again after each failure until it succeeds or is disabled.
class AssetBundleCache : public Service {
public:
    struct Actions {
        /// Starts the download, which answers to the two handlers.
        Callback<AssetBundleCache&> load;
        Callback<> success = {};
        Callback<> failure = {};
    };

    AssetBundleCache(std::string name, float reloadCooldownSeconds, Actions actions);
    void Describe(Fields& fields) override;

    const std::string& Name() const { return _name; }

    void Load();
    void SuccessHandler(const HttpResponse& response);
    void FailHandler(const HttpResponse& response);

    /// An entry's bytes; nothing while no bundle is loaded.
    std::optional<std::string> LoadAsset(const std::string& path) const;

    /// Disables it for good. What was made from its assets stays with its users.
    void Unload();
    /// Also removes the archives of this name from the disk.
    void Reset(std::string_view bundleName);

private:
    std::string _name;
    float _reloadCooldownSeconds;
    Actions _actions;
    std::unique_ptr<AssetBundle> _bundle;
    bool _enabled = true;
    IAssetBundleHolder* _holder = nullptr;
    AssetBundleStore* _store = nullptr;
};

} // namespace wisp
