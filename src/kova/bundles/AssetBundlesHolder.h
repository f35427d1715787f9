#pragma once

#include "engine/core/Container.h"
#include "framework/neighbours/IAssetBundleHolder.h"
#include "kova/bundles/AssetBundles.h"

namespace wisp {

class IDebugService;

/// Flags for the kinds of downloadable content.
WISP_ENUM(AssetBundlesModules, Voice = 1, HdGraphics = 2, Event = 4);
/// This app ships all of its content.
constexpr int EnabledAssetBundlesModules = 0;

class AssetBundlesFactory : public Service {
public:
    template <std::derived_from<AbstractAssetBundle> T>
    std::unique_ptr<T> Create() {
        return Services().Create<T>();
    }
};

/// The holder of an app that downloads nothing: it makes no bundles. One that does derives from it, makes its
/// bundles in Initialize and answers the three loads from them.
class AssetBundlesHolder : public Service, public IAssetBundleHolder, public IInitializable {
public:
    static constexpr std::string_view LogTag = "ASSETBUNDLES";

    void Describe(Fields& fields) override;
    void Initialize() override {}

    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view) override { return nullptr; }
    const Picture* LoadSpriteAtlas(std::string_view) override { return nullptr; }
    Object* LoadEventTemplate(std::string_view, Object&) override { return nullptr; }

    bool IsEventActive() const override { return _eventBundle && _eventBundle->IsEventActive(); }
    std::string CurrentEventId() const override;
    DateTime CurrentEventStart() const override;
    DateTime CurrentEventEnd() const override;
    std::string EventBundleState() const override;
    void ResetEventBundle() override;

    void Log(std::string_view text) override;

protected:
    AssetBundlesFactory* _factory = nullptr;
    std::unique_ptr<VoiceAssetBundle> _voiceBundle;
    std::unique_ptr<HdGraphicsAssetBundle> _hdGraphicsBundle;
    std::unique_ptr<EventAssetBundle> _eventBundle;

private:
    IDebugService* _debugService = nullptr;
};

namespace AssetBundlesInstaller {

/// The game does not call this.
void Install(Container& container);

} // namespace AssetBundlesInstaller

} // namespace wisp
