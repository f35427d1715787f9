/*
 * Drives one bundle's download through actions given by its owner. Load runs the load action,
 * whose answer comes back to one of the two handlers; a failure schedules Load again after the
 * cooldown. Unload ends this cycle, and later answers are ignored.
 */
#include "kova/bundles/AssetBundleCache.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IAssetBundleHolder.h"
#include "kova/loading/AssetBundleStore.h"

namespace wisp {

AssetBundleCache::AssetBundleCache(std::string name, float reloadCooldownSeconds, Actions actions)
    : _name(std::move(name)), _reloadCooldownSeconds(reloadCooldownSeconds), _actions(std::move(actions)) {}

void AssetBundleCache::Describe(Fields& fields) {
    fields.Injected(_holder).Injected(_store);
}

void AssetBundleCache::Load() {
    _actions.load(*this);
}

// The archive is opened before the success action runs, so that action can already read assets.
// Bytes that are no archive take the failure path and are retried like a network error.
void AssetBundleCache::SuccessHandler(const HttpResponse& response) {
    if (!_enabled)
        return;
    _bundle = AssetBundle::Open(response.body);
    if (!_bundle)
        return FailHandler(HttpResponse::NetworkError("The bundle is no zip archive"));
    _holder->Log(fmt::format("Bundle load success {}", _name));
    _actions.success();
}

void AssetBundleCache::FailHandler(const HttpResponse& response) {
    if (!_enabled)
        return;
    _holder->Log(fmt::format("Bundle load fail {} with error: {},\nrestart load after {} sec", _name,
                             response.error.empty() ? "unknown" : response.error, _reloadCooldownSeconds));
    // The retry is scheduled before the failure action runs, so an action that calls Unload
    // cancels it too.
    AfterUnscaled(_reloadCooldownSeconds, [this] { Load(); });
    _actions.failure();
}

std::optional<std::string> AssetBundleCache::LoadAsset(const std::string& path) const {
    return _bundle ? _bundle->Read(path) : std::nullopt;
}

// Nothing sets _enabled again, so a new download needs a new cache. The flag stops answers still
// under way, and the cancel stops a waiting retry.
void AssetBundleCache::Unload() {
    _enabled = false;
    _bundle.reset();
    CancelDelayedCalls();
}

// The name is a parameter because the archives may be stored under another name than the one this
// cache logs.
void AssetBundleCache::Reset(std::string_view bundleName) {
    Unload();
    _store->ClearAllCachedVersions(bundleName);
}

} // namespace wisp
