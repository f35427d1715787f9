#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "engine/graphics/Sprite.h"
#include "kova/data/AppInfoData.h"
#include "kova/loading/LoadPaths.h"

namespace wisp {

class AppInfosLoader;
class FileManager;
class ILocalizationController;
class KovaDataHolder;
class KovaLoadersFactory;
class Resources;
class ResourcesLoader;

/// Keeps the promoted apps coming: every list that arrives queues the infos of its apps, and every info that
/// app's creatives. Ads and icons download nothing themselves, but ask here what has come.
class CrosspromoLoadManager : public Component, public IInitializable {
public:
    CrosspromoLoadManager();
    ~CrosspromoLoadManager() override;

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Null unless it has been received in this run.
    const Kova::AppInfoData* GetAppInfo(std::string_view bundleId) const;
    bool ContainsAppInfo(std::string_view bundleId) const { return GetAppInfo(bundleId) != nullptr; }
    /// The app's entry for the current language, else its default one, else null.
    const AppLocalization* LocalizationOf(const Kova::AppInfoData& appInfo) const;

    /// The file is in the cache and not empty.
    bool IsResourceLoaded(const CheckedPath& path) const;
    /// Nothing for a file that is not in the cache. One that is no picture is deleted, and so no longer
    /// loaded.
    Sprite LoadSprite(const CheckedPath& path) const;
    Sprite LoadBuiltInSprite(const std::string& resourcePath) const;

private:
    void QueueBackFill();
    void QueueFeatured();
    void QueueIcon();
    void OnLanguageChange();
    void OnAppInfoLoaded(const Kova::AppInfoData& appInfo);

    KovaLoadersFactory* _loadersFactory = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    ILocalizationController* _localizationController = nullptr;
    FileManager* _fileManager = nullptr;
    Resources* _resources = nullptr;
    std::unique_ptr<AppInfosLoader> _appInfosLoader;
    std::unique_ptr<ResourcesLoader> _resourcesLoader;
    std::map<std::string, Kova::AppInfoData, std::less<>> _appsInfoData;
};

} // namespace wisp
