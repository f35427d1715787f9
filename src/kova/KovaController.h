#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

class Application;
class IAssetBundleHolder;
class KovaLoadersFactory;

/// Loads this app's remote files into the holder at start-up, and the stale ones again after a time away.
class KovaController : public Component, public IInitializable {
public:
    static constexpr double RefreshSeconds = 3600;
    static constexpr double DevelopmentRefreshSeconds = 60;

    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    void PlatformDataLoaded(const std::optional<PlatformData>& platformData);
    void AppInfoLoaded(const std::optional<Kova::AppInfoData>& appInfoData);
    void PauseChanged(bool paused);

    void LoadAppInfo(Callback<const std::optional<Kova::AppInfoData>&> callback);
    void LoadMonetizationData();
    void LoadMediationData();
    void LoadAssetBundlesData();
    void LoadBackFillData();
    void LoadFeaturedData();
    void LoadIconData();

    /// Hands a file to a setter of the holder, unless there is none.
    template <class T>
    Callback<const std::optional<T>&> StoreWith(void (KovaDataHolder::*set)(const T&));
    template <class T>
    bool IsStale(const std::optional<T>& held) const;

    bool _hasBeenPaused = false;
    Application* _application = nullptr;
    KovaDataHolder* _holder = nullptr;
    KovaLoadersFactory* _loaders = nullptr;
    IAssetBundleHolder* _assetBundleHolder = nullptr;
};

} // namespace wisp
