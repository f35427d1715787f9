/*
 * Downloads app infos one by one through the queue of its base class. Adding an id starts the
 * queue if it is idle; each answer is announced through an event and then lets the next download
 * begin.
 */
#include "kova/crosspromo/downloads/AppInfosLoader.h"

#include "kova/KovaDataHolder.h"
#include "kova/ServerInput.h"
#include "kova/loading/KovaLoadersFactory.h"

namespace wisp {

void AppInfosLoader::Describe(Fields& fields) {
    fields.Injected(_dataHolder).Injected(_loadersFactory);
}

void AppInfosLoader::AddToQueue(std::string bundleId, bool highPriority) {
    Enqueue({std::move(bundleId)}, highPriority);
    LoadStart();
}

void AppInfosLoader::AddToQueue(std::span<const std::string> bundleIds) {
    for (const std::string& bundleId : bundleIds)
        AddToQueue(bundleId, false);
}

bool AppInfosLoader::LoadOperation(const AppInfoLoadOperation& operation) {
    const std::string categoryId = _dataHolder->CategoryOf(operation.bundleId);
    // False drops the id without a retry, and the queue moves straight on to the next.
    if (categoryId.empty() || !Kova::ServerInput::IsSafeSegment(operation.bundleId))
        return false;
    // The callbacks copy the operation, since the reference points to a local of LoadNext that is
    // gone when the answer comes.
    const auto loader = _loadersFactory->CreateCrosspromoAppInfoDataRuntimeLoader(
        _dataHolder->Platform(),
        {this, [this, operation](
                   const std::optional<Kova::AppInfoData>& appInfo) { OnAnswer(operation, appInfo); }},
        categoryId, operation.bundleId, {this, [this, operation] { RetryLater(operation); }});
    Start(loader->Load());
    return true;
}

void AppInfosLoader::OnAnswer(const AppInfoLoadOperation& operation,
                              const std::optional<Kova::AppInfoData>& appInfo) {
    if (appInfo) {
        Succeeded(operation);
        OnAppInfoLoaded(*appInfo);
    }
    // Needed after an empty answer too: the queue stays marked as active until this call, and
    // would otherwise stall.
    LoadNext();
}

} // namespace wisp
