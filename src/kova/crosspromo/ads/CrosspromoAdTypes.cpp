/*
 * Puts an app's cached creative on the canvas, in the way its type of ad requires. The public Show
 * looks up the app's info and localization by bundle id and hands them to the virtual overload,
 * which loads the files and calls the canvas. Where a creative is missing, the banner and the
 * interstitial try the built-in picture, which is granted to back-fill alone. The app shown is
 * remembered on the way, so that a click can find its store page.
 */
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"

#include "engine/core/Core.h"
#include "framework/core/FileManager.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/KovaDataHolder.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"
#include "kova/crosspromo/views/CrosspromoGroupViews.h"

namespace wisp {

namespace {

CheckedPath BigIconPath(const Kova::AppInfoData& appInfo) {
    return LoadPaths::GetCrosspromoIconCachePath(appInfo.commonInfo.bundleId, CrosspromoIconType::Big);
}

} // namespace

void AbstractCrosspromoAdType::Describe(Fields& fields) {
    fields.Injected(_localizationController)
        .Injected(_dataHolder)
        .Injected(_fileManager)
        .Injected(_loadManager)
        .Injected(_canvas);
}

// Without an info received in this run, or without a localization for it, there is no cache path
// to look for, so only the built-in picture is left.
bool AbstractCrosspromoAdType::Show(MediationNetwork mediationNetwork, std::string_view bundleId) {
    const Kova::AppInfoData* appInfo = _loadManager->GetAppInfo(bundleId);
    const AppLocalization* localization = appInfo ? _loadManager->LocalizationOf(*appInfo) : nullptr;
    if (!localization)
        return ShowPreCached(mediationNetwork);
    // Set before the show, because a fallback inside it replaces this with the built-in picture's
    // app. Set afterwards, it would tie that picture to the wrong store page.
    _currentApp = appInfo->commonInfo;
    return Show(mediationNetwork, *appInfo, *localization);
}

bool AbstractCrosspromoAdType::Show(MediationNetwork mediationNetwork, const Kova::AppInfoData& appInfo,
                                    const AppLocalization& localization) {
    Sprite sprite = _loadManager->LoadSprite(
        GetCachePath(appInfo, CrosspromoAdContentType::Image, localization.languageCode));
    // A file can be in the cache and still fail here, as LoadSprite gives nothing for one that
    // cannot be decoded.
    if (!sprite)
        return ShowPreCached(mediationNetwork);
    ShowPicture(mediationNetwork, std::move(sprite));
    return true;
}

bool AbstractCrosspromoAdType::ShowPreCached(MediationNetwork mediationNetwork) {
    // Featured ads must promote their own app or nothing, and a rewarded ad needs a video, which a
    // picture cannot replace.
    if (mediationNetwork != MediationNetwork::CrosspromoBackFill || _adType == wisp::AdType::Rewarded)
        return false;
    const Platform platform = _dataHolder->Platform();
    Sprite sprite = _loadManager->LoadBuiltInSprite(
        LoadPaths::GetCrosspromoResourcePreCachePath(platform, _adType, LoadPaths::ImageExtension));
    // Checked before the current app is touched, so a missing picture does not change it here.
    if (!sprite)
        return false;
    const auto appInfo = _fileManager->LoadFromResources<Kova::AppInfoData>(
        LoadPaths::BackFillPreCacheAppInfoPath.GetResourcesPath(platform));
    // Without a readable info the picture is still shown, but with a default CommonInfo, so the
    // app shown before does not get its clicks.
    _currentApp = appInfo ? appInfo->commonInfo : CommonInfo();
    ShowPicture(mediationNetwork, std::move(sprite));
    return true;
}

bool AbstractCrosspromoAdType::HasCreatives(const Kova::AppInfoData& appInfo,
                                            std::string_view languageCode) const {
    return _loadManager->IsResourceLoaded(
        GetCachePath(appInfo, CrosspromoAdContentType::Image, languageCode));
}

// The language is the current one, whereas GetCachePath leaves it to the caller.
CheckedPath AbstractCrosspromoAdType::GetUrl(const Kova::AppInfoData& appInfo,
                                             CrosspromoAdContentType contentType) const {
    const std::string& bundleId = appInfo.commonInfo.bundleId;
    return LoadPaths::GetCrosspromoResourceUrl(
        _dataHolder->Platform(), _dataHolder->CategoryOf(bundleId), bundleId, _adType,
        _localizationController->CurrentRawLanguageCode(),
        contentType == CrosspromoAdContentType::Video ? LoadPaths::VideoExtension
                                                      : LoadPaths::ImageExtension);
}

CheckedPath AbstractCrosspromoAdType::GetCachePath(const Kova::AppInfoData& appInfo,
                                                   CrosspromoAdContentType contentType,
                                                   std::string_view languageCode) const {
    const std::string& bundleId = appInfo.commonInfo.bundleId;
    return contentType == CrosspromoAdContentType::Video
               ? LoadPaths::GetCrosspromoVideoCachePath(bundleId, _adType, languageCode)
               : LoadPaths::GetCrosspromoImageCachePath(bundleId, _adType, languageCode);
}

void CrosspromoBanner::Hide() {
    _canvas->BannerGroupView().Hide(true);
}

void CrosspromoBanner::Pause(bool paused) {
    _canvas->BannerGroupView().SetPause(paused);
}

// The localization decides whether a picture or a video is needed, so the file checked is of the
// same type that Show will use. An app without a localization has no creatives.
bool CrosspromoBanner::HasCreatives(const Kova::AppInfoData& appInfo, std::string_view languageCode) const {
    const AppLocalization* localization = _loadManager->LocalizationOf(appInfo);
    return localization &&
           _loadManager->IsResourceLoaded(GetCachePath(appInfo, localization->bannerType, languageCode));
}

bool CrosspromoBanner::Show(MediationNetwork mediationNetwork, const Kova::AppInfoData& appInfo,
                            const AppLocalization& localization) {
    // The qualified name bypasses virtual dispatch; a plain call would come back to this override
    // without end.
    if (localization.bannerType == CrosspromoAdContentType::Image)
        return AbstractCrosspromoAdType::Show(mediationNetwork, appInfo, localization);
    // Any type other than picture or video shows nothing, not even the built-in picture.
    if (localization.bannerType != CrosspromoAdContentType::Video)
        return false;
    const CheckedPath video =
        GetCachePath(appInfo, CrosspromoAdContentType::Video, localization.languageCode);
    // This check also covers an invalid path, which makes it possible to dereference the path
    // below.
    if (!_loadManager->IsResourceLoaded(video))
        return ShowPreCached(mediationNetwork);
    _canvas->BannerGroupView().Show(mediationNetwork, *video);
    return true;
}

void CrosspromoBanner::ShowPicture(MediationNetwork mediationNetwork, Sprite sprite) {
    _canvas->BannerGroupView().Show(mediationNetwork, std::move(sprite));
}

void CrosspromoInterstitial::ShowPicture(MediationNetwork mediationNetwork, Sprite sprite) {
    _canvas->InterstitialGroupView().Show(mediationNetwork, std::move(sprite));
}

// Asks for both files because Show refuses to start with either one missing.
bool CrosspromoRewarded::HasCreatives(const Kova::AppInfoData& appInfo, std::string_view languageCode) const {
    return _loadManager->IsResourceLoaded(BigIconPath(appInfo)) &&
           _loadManager->IsResourceLoaded(
               GetCachePath(appInfo, CrosspromoAdContentType::Video, languageCode));
}

// There is no built-in creative to turn to, so a missing file simply means false.
bool CrosspromoRewarded::Show(MediationNetwork mediationNetwork, const Kova::AppInfoData& appInfo,
                              const AppLocalization& localization) {
    const CheckedPath video =
        GetCachePath(appInfo, CrosspromoAdContentType::Video, localization.languageCode);
    // Decoded before the canvas is called, so a broken icon stops the ad before its video starts.
    // LoadSprite also deletes such a file, after which HasCreatives no longer counts it.
    Sprite icon = _loadManager->LoadSprite(BigIconPath(appInfo));
    if (!icon || !_loadManager->IsResourceLoaded(video))
        return false;
    _canvas->RewardGroupView().Show(mediationNetwork, *video, std::move(icon), localization.iconDesciption);
    return true;
}

} // namespace wisp
