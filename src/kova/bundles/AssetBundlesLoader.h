#pragma once

#include "engine/core/Service.h"
#include "kova/data/AssetBundlesData.h"

namespace wisp {

class Application;
class AssetBundleCache;
struct EventData;
class FileManager;
class KovaDataHolder;
class KovaWebLoader;

/// Knows where each kind of bundle lies on the servers. A download is skipped, and its cache hears nothing,
/// while the app's category or the bundle's description is unknown or unusable.
class AssetBundlesLoader : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void LoadVoiceBundle(AssetBundleCache& cache);
    void LoadHdGraphicsBundle(AssetBundleCache& cache);
    void LoadEventBundle(AssetBundleCache& cache, const EventData& event);

private:
    void Download(AssetBundleCache& cache, std::string_view folder, std::string_view file,
                  const AssetBundleData& bundle);

    std::optional<AssetBundleData> _hdGraphicsBundle;
    Application* _application = nullptr;
    FileManager* _files = nullptr;
    KovaDataHolder* _holder = nullptr;
    KovaWebLoader* _webLoader = nullptr;
};

} // namespace wisp
