#pragma once

#include "kova/crosspromo/downloads/AbstractLoader.h"
#include "kova/data/AppInfoData.h"

#include <span>

namespace wisp {

class KovaDataHolder;
class KovaLoadersFactory;

struct AppInfoLoadOperation {
    const std::string& Key() const { return bundleId; }

    std::string bundleId;
};

/// Fetches the infos of promoted apps. Where a download fails the cached copy serves; only without one is it
/// tried again, less often each time.
class AppInfosLoader : public Crosspromo::AbstractLoader<AppInfoLoadOperation> {
public:
    Event<const Kova::AppInfoData&> OnAppInfoLoaded;

    void Describe(Fields& fields) override;

    void AddToQueue(std::string bundleId, bool highPriority);
    void AddToQueue(std::span<const std::string> bundleIds);

private:
    bool LoadOperation(const AppInfoLoadOperation& operation) override;
    void OnAnswer(const AppInfoLoadOperation& operation, const std::optional<Kova::AppInfoData>& appInfo);

    KovaDataHolder* _dataHolder = nullptr;
    KovaLoadersFactory* _loadersFactory = nullptr;
};

} // namespace wisp
