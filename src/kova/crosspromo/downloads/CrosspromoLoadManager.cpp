/*
 * Links the server's lists to the cached files that ads are made of. A new list queues its apps'
 * infos, an info that arrives is stored and queues that app's creatives, and a change of language
 * goes through the lists again. Ads then ask for infos, localizations and sprites, which are
 * answered from memory, the cache or the built-in resources without starting a download.
 * Initialize has to run first, as it creates the two loaders and subscribes to the events.
 */
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"

#include "engine/base/ContentError.h"
#include "engine/core/Core.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/pictures/Png.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/KovaDataHolder.h"
#include "kova/ServerInput.h"
#include "kova/crosspromo/downloads/AppInfosLoader.h"
#include "kova/crosspromo/downloads/ResourcesLoader.h"
#include "kova/loading/KovaLoadersFactory.h"

namespace wisp {

namespace {

template <class List>
auto EntryOf(const std::optional<List>& list, const ILocalizationController& localization) {
    // Null both when the list has not come and when it has no entry for the language, so callers
    // need a single check.
    return list ? list->For(localization.CurrentRawLanguageCode()) : nullptr;
}

// Content errors are logged and become an empty sprite, so a bad picture does not interrupt a
// show.
Sprite DecodeSprite(std::string_view bytes, std::string_view source) {
    try {
        return SpriteFromImage(DecodePng(bytes, source, LoadPaths::MostCreativeSide));
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return {};
    }
}

} // namespace

CrosspromoLoadManager::CrosspromoLoadManager() {
    SkipUpdates();
}

CrosspromoLoadManager::~CrosspromoLoadManager() = default;

void CrosspromoLoadManager::Describe(Fields& fields) {
    fields.Injected(_loadersFactory)
        .Injected(_dataHolder)
        .Injected(_localizationController)
        .Injected(_fileManager)
        .Injected(_resources);
}

void CrosspromoLoadManager::Initialize() {
    // Created before the subscriptions, as one of them is to this loader's own event and the
    // handlers of the others use it.
    _appInfosLoader = _loadersFactory->CreateAppInfosLoader();
    _resourcesLoader = _loadersFactory->CreateResourcesLoader();

    _localizationController->OnLocalizationChange.Subscribe(this, &CrosspromoLoadManager::OnLanguageChange);
    _appInfosLoader->OnAppInfoLoaded.Subscribe(this, &CrosspromoLoadManager::OnAppInfoLoaded);
    _dataHolder->OnCrosspromoBackFillDataUpdated.Subscribe(this, &CrosspromoLoadManager::QueueBackFill);
    _dataHolder->OnCrosspromoFeaturedDataUpdated.Subscribe(this, &CrosspromoLoadManager::QueueFeatured);
    _dataHolder->OnCrosspromoIconDataUpdated.Subscribe(this, &CrosspromoLoadManager::QueueIcon);
}

// The pointer survives later insertions, as map nodes do not move, but a newer info for the same
// app overwrites what it points to.
const Kova::AppInfoData* CrosspromoLoadManager::GetAppInfo(std::string_view bundleId) const {
    const auto found = _appsInfoData.find(bundleId);
    return found != _appsInfoData.end() ? &found->second : nullptr;
}

const AppLocalization* CrosspromoLoadManager::LocalizationOf(const Kova::AppInfoData& appInfo) const {
    return appInfo.appLocalizationData.For(_localizationController->CurrentRawLanguageCode());
}

bool CrosspromoLoadManager::IsResourceLoaded(const CheckedPath& path) const {
    return path && _fileManager->IsFileExistAndNotEmpty(*path);
}

Sprite CrosspromoLoadManager::LoadSprite(const CheckedPath& path) const {
    if (!IsResourceLoaded(path))
        return {};
    Sprite sprite = DecodeSprite(_fileManager->LoadBytes(*path), *path);
    // Once deleted, the file fails IsResourceLoaded, so the app stops counting as ready on the
    // strength of a picture that cannot be shown.
    if (!sprite)
        _fileManager->DeleteFile(*path);
    return sprite;
}

Sprite CrosspromoLoadManager::LoadBuiltInSprite(const std::string& resourcePath) const {
    return DecodeSprite(_resources->TryRead(resourcePath).value_or(""), resourcePath);
}

void CrosspromoLoadManager::QueueBackFill() {
    const auto* entry = EntryOf(_dataHolder->CrosspromoData().backFillData, *_localizationController);
    if (!entry)
        return;
    const std::string& thisApp = _dataHolder->BundleId();
    // The main app goes to the front of the queue. For others A, this app, B, only A follows; if
    // this app is not among them, the whole list does.
    _appInfosLoader->AddToQueue(entry->mainApp, true);
    // Those after this app never get a turn.
    _appInfosLoader->AddToQueue({entry->otherApps.begin(), std::ranges::find(entry->otherApps, thisApp)});
    // Added separately because the range above stops short of this app.
    if (_dataHolder->ModulesStatuses().selfCrosspromoAvailable)
        _appInfosLoader->AddToQueue(thisApp, false);
}

void CrosspromoLoadManager::QueueFeatured() {
    if (const auto* entry = EntryOf(_dataHolder->CrosspromoData().featuredData, *_localizationController))
        _appInfosLoader->AddToQueue(entry->bundleId, true);
}

void CrosspromoLoadManager::QueueIcon() {
    if (const auto* entry = EntryOf(_dataHolder->CrosspromoData().iconData, *_localizationController))
        _appInfosLoader->AddToQueue(entry->bundleId, true);
}

void CrosspromoLoadManager::OnLanguageChange() {
    // Must come before the lists are queued again, or it would throw away the new entries. Infos
    // already received are requested once more, since it is their arrival that queues creatives in
    // the new language.
    _appInfosLoader->ResetQueue();
    QueueBackFill();
    QueueFeatured();
    QueueIcon();
    // Drops the waiting creatives of the former language.
    _resourcesLoader->ResetQueue();
}

void CrosspromoLoadManager::OnAppInfoLoaded(const Kova::AppInfoData& appInfo) {
    // This id comes from the answer, not from the request, and cache paths are built from it, so
    // it is checked in its own right.
    if (!Kova::ServerInput::IsSafeSegment(appInfo.commonInfo.bundleId))
        return;
    // Stored before the creatives are queued, so the info can be looked up by the time their files
    // arrive.
    _appsInfoData[appInfo.commonInfo.bundleId] = appInfo;
    _resourcesLoader->AddToQueue(appInfo, _localizationController->CurrentRawLanguageCode());
}

} // namespace wisp
