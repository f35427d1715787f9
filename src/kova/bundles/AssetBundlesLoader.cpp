/*
 * Turns a request for a voice, graphics or event bundle into a server URL and hands it to the web
 * loader, which reports to the cache that asked. The three Load methods differ in the folder, the
 * file name and where the bundle's description comes from, and all of them end in Download.
 * Initialize has to run before a graphics bundle can be requested, because it picks the version.
 */
#include "kova/bundles/AssetBundlesLoader.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/core/FileManager.h"
#include "kova/KovaDataHolder.h"
#include "kova/bundles/AssetBundleCache.h"
#include "kova/loading/AssetBundleStore.h"
#include "kova/loading/KovaWebLoader.h"
#include "kova/loading/LoadPaths.h"

namespace wisp {

namespace {

/// The versions of the bundle for each platform, oldest first. The atlases must suit the app's own scenes,
/// so the app says which it wants.
constexpr std::string_view HdGraphicsResource = "HdGraphicsAssetBundlesDictionary";
using HdGraphicsDictionary = std::map<std::string, std::vector<AssetBundleData>>;

// The results are keys of the resource dictionary, so the two must change together. Every platform
// but Desktop and IPhone counts as Android.
std::string KeyOf(RuntimePlatform platform) {
    if (platform == RuntimePlatform::Desktop)
        return "Desktop";
    return platform == RuntimePlatform::IPhone ? "IPhone" : "Android";
}

} // namespace

void AssetBundlesLoader::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_files).Injected(_holder).Injected(_webLoader);
}

void AssetBundlesLoader::Initialize() {
    auto dictionary = _files->LoadFromResources<HdGraphicsDictionary>(HdGraphicsResource);
    if (!dictionary)
        return;
    // Indexing adds an empty list for a platform that has no key, so a missing key and an empty
    // list both leave the bundle unset. The last entry is the newest.
    if (const auto& versions = (*dictionary)[KeyOf(_application->Platform())]; !versions.empty())
        _hdGraphicsBundle = versions.back();
}

void AssetBundlesLoader::LoadVoiceBundle(AssetBundleCache& cache) {
    if (!_holder->AssetBundlesData())
        return;
    const std::vector<AssetBundleData>& voices = _holder->AssetBundlesData()->voicesBundles;
    // The cache's name chooses the voice bundle, so it must equal a listed name exactly. Without a
    // match nothing is requested.
    if (const auto bundle = std::ranges::find(voices, cache.Name(), &AssetBundleData::name);
        bundle != voices.end())
        Download(cache, "AssetBundles/voice", bundle->name, *bundle);
}

void AssetBundlesLoader::LoadHdGraphicsBundle(AssetBundleCache& cache) {
    // The version is part of the file name: name "atlas" with version 3 asks for "atlas_3".
    if (const auto& bundle = _hdGraphicsBundle)
        Download(cache, "AssetBundles/graphics", fmt::format("{}_{}", bundle->name, bundle->version),
                 *bundle);
}

void AssetBundlesLoader::LoadEventBundle(AssetBundleCache& cache, const EventData& event) {
    if (event.assetBundleData)
        Download(cache, "Events", event.eventId, *event.assetBundleData);
}

void AssetBundlesLoader::Download(AssetBundleCache& cache, std::string_view folder, std::string_view file,
                                  const AssetBundleData& bundle) {
    // Read on each call, so a request skipped while the category was empty can go out when it is
    // made again.
    const std::string& categoryId = _holder->CategoryId();
    const CheckedPath url =
        LoadPaths::GetAppResourceUrl(_holder->Platform(), categoryId, _holder->BundleId(), folder, file);
    if (url && !categoryId.empty() && AssetBundleStore::CanKeep(bundle))
        _webLoader->LoadAssetBundle(*url, {&cache, &AssetBundleCache::SuccessHandler},
                                    {&cache, &AssetBundleCache::FailHandler}, bundle);
}

} // namespace wisp
