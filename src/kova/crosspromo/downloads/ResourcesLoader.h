#pragma once

#include "kova/crosspromo/downloads/AbstractLoader.h"
#include "kova/data/AppInfoData.h"
#include "kova/loading/LoadPaths.h"

namespace wisp {

class CrosspromoController;
class FileManager;
class KovaWebLoader;

struct ResourceLoadOperation {
    const std::string& Key() const { return url; }

    std::string url;
    /// In the cache folder.
    std::string savePath;
};

/// A creative that is in the cache.
struct LoadedResourceData {
    bool Compare(std::string_view otherPath) const { return path == otherPath; }

    std::string path;
};

/// Fetches the creatives of promoted apps into the cache, whether or not they are there already. A failure,
/// or an answer that is no picture or video of the kind that its name says, leaves the cached file as it is
/// and is tried again, less often each time.
class ResourcesLoader : public Crosspromo::AbstractLoader<ResourceLoadOperation> {
public:
    /// With its path in the cache.
    Event<const std::string&> OnResourceLoaded;

    void Describe(Fields& fields) override;

    void AddToQueue(const Kova::AppInfoData& appInfo, std::string_view languageCode);

private:
    void AddToQueue(const CheckedPath& url, const CheckedPath& savePath);
    bool LoadOperation(const ResourceLoadOperation& operation) override;
    void Finish(const ResourceLoadOperation& operation, std::string_view bytes);

    CrosspromoController* _crosspromoController = nullptr;
    KovaWebLoader* _webLoader = nullptr;
    FileManager* _fileManager = nullptr;
};

} // namespace wisp
