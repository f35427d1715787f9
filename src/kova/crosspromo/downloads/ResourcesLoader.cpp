#include "kova/crosspromo/downloads/ResourcesLoader.h"

#include "engine/core/Fields.h"
#include "framework/core/FileManager.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"
#include "kova/crosspromo/icons/IconController.h"
#include "kova/loading/KovaWebLoader.h"

namespace wisp {

void ResourcesLoader::Describe(Fields& fields) {
    fields.Injected(_crosspromoController).Injected(_webLoader).Injected(_fileManager);
}

void ResourcesLoader::AddToQueue(const Kova::AppInfoData& appInfo, std::string_view languageCode) {
    const AppLocalization* entry = appInfo.appLocalizationData.For(languageCode);
    if (!entry)
        return;

    const auto addCreative = [&](const AbstractCrosspromoAdType& kind, CrosspromoAdContentType content) {
        AddToQueue(kind.GetUrl(appInfo, content), kind.GetCachePath(appInfo, content, entry->languageCode));
    };
    // A server may send a number that is neither picture nor video.
    if (!NameOf(entry->bannerType).empty())
        addCreative(_crosspromoController->Banner(), entry->bannerType);
    addCreative(_crosspromoController->Interstitial(), CrosspromoAdContentType::Image);
    addCreative(_crosspromoController->Rewarded(), CrosspromoAdContentType::Video);
    for (const CrosspromoIconType icon : {CrosspromoIconType::Big, CrosspromoIconType::Small})
        AddToQueue(_crosspromoController->Icon().GetUrl(appInfo, icon),
                   LoadPaths::GetCrosspromoIconCachePath(appInfo.commonInfo.bundleId, icon));
    LoadStart();
}

void ResourcesLoader::AddToQueue(const CheckedPath& url, const CheckedPath& savePath) {
    if (url && savePath)
        Enqueue({*url, *savePath});
}

bool ResourcesLoader::LoadOperation(const ResourceLoadOperation& operation) {
    _webLoader->Load(
        operation.url,
        {this, [this, operation](const HttpResponse& response) { Finish(operation, response.body); }},
        {this, [this, operation] { Finish(operation, {}); }});
    return true;
}

void ResourcesLoader::Finish(const ResourceLoadOperation& operation, std::string_view bytes) {
    const auto written = [this, operation](bool stored) {
        if (stored)
            OnResourceLoaded(operation.savePath);
        else
            RetryLater(operation);
    };
    if (bytes.empty() || !_fileManager->SaveBytes(operation.savePath, bytes, {this, written}))
        RetryLater(operation);
    LoadNext();
}

} // namespace wisp
