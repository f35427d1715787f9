#pragma once

#include "engine/pictures/Picture.h"
#include "kova/bundles/AssetBundleCache.h"
#include "kova/data/AppInfoData.h"

namespace wisp {

class AssetBundlesLoader;
class AudioClip;
class GraphicPlatformController;
class ILocalizationController;
class KovaDataHolder;

/// One kind of downloadable content. Until its bundle has loaded, it has nothing to give.
class AbstractAssetBundle : public Service {
public:
    void Describe(Fields& fields) override;

    virtual void Init();
    /// Drops the bundle, from the disk too.
    virtual void Reset();

protected:
    virtual float ReloadBundleCooldownTime() const = 0;
    virtual void AssetBundlesDataUpdatedHandler() = 0;
    /// The name under which the current cache's archives are stored.
    virtual std::string StoredName() const { return _cache->Name(); }

    /// Replaces the current cache, whose late answers go unheard.
    void StartCache(std::string name, AssetBundleCache::Actions actions);
    std::optional<std::string> LoadAsset(const std::string& path) const;

    std::unique_ptr<AssetBundleCache> _cache;
    KovaDataHolder* _dataHolder = nullptr;
    IAssetBundleHolder* _holder = nullptr;
    AssetBundlesLoader* _loader = nullptr;
};

/// The voice lines of the current language.
class VoiceAssetBundle : public AbstractAssetBundle {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// The path has no ".opus".
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) const;

private:
    float ReloadBundleCooldownTime() const override { return 20; }
    void AssetBundlesDataUpdatedHandler() override;

    ILocalizationController* _localization = nullptr;
};

/// The atlases of the double set, for a device that uses it.
class HdGraphicsAssetBundle : public AbstractAssetBundle {
public:
    void Describe(Fields& fields) override;

    /// Lasts as long as this does.
    const Picture* LoadSpriteAtlas(std::string_view name);

private:
    float ReloadBundleCooldownTime() const override { return 30; }
    void AssetBundlesDataUpdatedHandler() override;

    /// The pages of the double set lie in the bundle under their resource paths. Throws if one does not.
    void AttachPages(Picture& atlas) const;

    std::map<std::string, Picture, std::less<>> _atlases;
    GraphicPlatformController* _graphicPlatform = nullptr;
};

/// The templates of the time-limited event that is on when the app info first arrives.
class EventAssetBundle : public AbstractAssetBundle {
public:
    Event<> OnEventDataUpdated;

    void Init() override;
    void Reset() override;

    bool IsEventActive() const { return _currentEvent.has_value(); }
    const std::optional<EventData>& CurrentEvent() const { return _currentEvent; }
    /// In rich text.
    const std::string& State() const { return _state; }

    /// A copy of the bundle's template, else of the placeholder; null when there is neither.
    Object* LoadEventTemplate(std::string_view templateId, Object& parent) const;
    static Object* LoadPlaceholder(std::string_view templateId, Object& parent);

private:
    float ReloadBundleCooldownTime() const override { return 20; }
    void AssetBundlesDataUpdatedHandler() override;
    std::string StoredName() const override;
    void InitInner();
    void Download(AssetBundleCache& cache);
    void ShowLoaded();
    void ShowNotLoaded();

    std::optional<EventData> _currentEvent;
    std::string _state;
};

} // namespace wisp
