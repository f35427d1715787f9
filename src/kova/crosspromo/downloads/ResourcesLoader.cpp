/*
 * Turns the creatives of a promoted app, in one language, into pairs of link and cache path,
 * fetches them and stores the ones that prove usable. The public AddToQueue builds the pairs and
 * the private one queues them. LoadOperation then sends both outcomes of a request to Finish,
 * which checks the bytes, starts the write and moves the queue on. The operation travels by value
 * inside the callbacks, so its link and path are still there when the answer or the end of the
 * write arrives.
 */
#include "kova/crosspromo/downloads/ResourcesLoader.h"

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/pictures/Png.h"
#include "engine/video/Mp4Boxes.h"
#include "framework/core/FileManager.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"
#include "kova/crosspromo/icons/IconController.h"
#include "kova/loading/KovaWebLoader.h"

namespace wisp {
namespace {

/// A server that answers every path, or a download cut short, must not replace a creative that plays.
bool IsWhatItsNameSays(std::string_view savePath, std::string_view bytes) {
    if (savePath.ends_with(LoadPaths::VideoExtension))
        return ReadsAsMp4(bytes);
    // Any other extension has no format to check, so an answer passes unless it is empty.
    if (!savePath.ends_with(LoadPaths::ImageExtension))
        return !bytes.empty();
    // The decoded picture is thrown away: the call serves to find out whether the bytes decode
    // within MostCreativeSide.
    try {
        DecodePng(bytes, savePath, LoadPaths::MostCreativeSide);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

} // namespace

void ResourcesLoader::Describe(Fields& fields) {
    fields.Injected(_crosspromoController).Injected(_webLoader).Injected(_fileManager);
}

void ResourcesLoader::AddToQueue(const Kova::AppInfoData& appInfo, std::string_view languageCode) {
    // Without an entry for the language nothing is queued, not even the icons, and the loader is
    // not started.
    const AppLocalization* entry = appInfo.appLocalizationData.For(languageCode);
    if (!entry)
        return;

    // The cache path takes the language code of the entry that was found, not the one that was
    // asked for.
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
    // Both are optional values, so they are tested before Enqueue reads them.
    if (url && savePath)
        Enqueue({*url, *savePath});
}

bool ResourcesLoader::LoadOperation(const ResourceLoadOperation& operation) {
    // A failed request reaches Finish as empty bytes, which are refused without a line in the log.
    _webLoader->Load(
        operation.url,
        {this, [this, operation](const HttpResponse& response) { Finish(operation, response.body); }},
        {this, [this, operation] { Finish(operation, {}); }});
    return true;
}

void ResourcesLoader::Finish(const ResourceLoadOperation& operation, std::string_view bytes) {
    const auto written = [this, operation](bool stored) {
        if (stored) {
            Succeeded(operation);
            OnResourceLoaded(operation.savePath);
        } else {
            RetryLater(operation);
        }
    };
    const bool whole = IsWhatItsNameSays(operation.savePath, bytes);
    if (!whole && !bytes.empty())
        LogError("{}: the answer is not what the name says, and {} stays as it was", operation.url,
                 operation.savePath);
    // The order matters: bytes that fail the check never reach SaveBytes. When SaveBytes refuses
    // at once the operation is retried from here, otherwise the written callback settles it.
    if (!whole || !_fileManager->SaveBytes(operation.savePath, bytes, {this, written}))
        RetryLater(operation);
    LoadNext();
}

} // namespace wisp
