/*
 * Fills the holder with this app's remote files in an order set by what each needs. Start-up takes
 * a local monetisation file first, then downloads the platform data, which yields the category id
 * that the later requests carry. Monetisation, app info and, where a bundle holder is bound,
 * bundle data follow at once; mediation and the crosspromo lists wait for the app info. After a
 * pause, the files that have grown old are requested again. Loaders come from the factory, run as
 * coroutines or tasks through Start, and answer with an optional that is empty on failure.
 */
#include "kova/KovaController.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "kova/loading/KovaLoadersFactory.h"

#include <functional>

namespace wisp {

// An empty answer leaves the held copy and its time stamp alone, so a file that was stale stays
// stale and the next return from a pause asks for it again.
template <class T>
Callback<const std::optional<T>&> KovaController::StoreWith(void (KovaDataHolder::*set)(const T&)) {
    return {this, [this, set](const std::optional<T>& data) {
                if (data)
                    std::invoke(set, _holder, *data);
            }};
}

// A file that never arrived is not stale, so a resume refreshes only what is already held. The
// limit itself counts: in a development build a file is stale at 60 seconds, but not at 59.9.
template <class T>
bool KovaController::IsStale(const std::optional<T>& held) const {
    const double interval = _application->IsDevelopmentBuild() ? DevelopmentRefreshSeconds : RefreshSeconds;
    return held && Time().Wall() - held->lastUpdateTime.seconds >= interval;
}

void KovaController::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_holder).Injected(_loaders).InjectedIfBound(_assetBundleHolder);
}

// SetPlatform has to run before the first loader is made, because it also fills in the bundle id
// that the loader is given. Every runtime platform other than IPhone is treated as Android.
void KovaController::Initialize() {
    _application->OnPause.Subscribe(this, &KovaController::PauseChanged);
    const Platform platform =
        _application->Platform() == RuntimePlatform::IPhone ? Platform::iOS : Platform::Android;
    _holder->SetPlatform(platform);

    // The first scene needs a monetisation type, and cannot wait for a download.
    const auto local = _loaders->CreateMonetizationDataRuntimeLoader(platform, {}, {}, _holder->BundleId());
    if (const std::optional<MonetizationData> data = local->LoadCachedData())
        _holder->SetMonetizationData(*data);

    Start(_loaders->CreatePlatformDataRuntimeLoader(platform, {this, &KovaController::PlatformDataLoaded})
              ->Load());
}

// SetPlatformData also works out the category id, so it must come before the check below. With no
// platform data, or no category for this app, the start-up chain ends here.
void KovaController::PlatformDataLoaded(const std::optional<PlatformData>& platformData) {
    if (!platformData)
        return;
    _holder->SetPlatformData(*platformData);
    if (_holder->CategoryId().empty())
        return;
    LoadAppInfo({this, &KovaController::AppInfoLoaded});
    LoadMonetizationData();
    if (_assetBundleHolder)
        LoadAssetBundlesData();
}

void KovaController::AppInfoLoaded(const std::optional<Kova::AppInfoData>& appInfoData) {
    if (!appInfoData)
        return;
    // Whoever hears of the files below reads the app info's switches, so they wait for it.
    _holder->SetAppInfoData(*appInfoData);
    LoadMediationData();
    LoadBackFillData();
    LoadFeaturedData();
    LoadIconData();
}

// Only a resume that follows a pause refreshes anything; a resume reported before the first pause
// is ignored. Platform, mediation and bundle data are not refreshed here.
void KovaController::PauseChanged(bool paused) {
    _hasBeenPaused |= paused;
    if (paused || !_hasBeenPaused)
        return;
    // The refresh only stores the new app info. Passing AppInfoLoaded instead would also request
    // the four files that depend on it, whatever their age.
    if (IsStale(_holder->AppInfoData()))
        LoadAppInfo(StoreWith(&KovaDataHolder::SetAppInfoData));
    if (IsStale(_holder->MonetizationData()))
        LoadMonetizationData();

    // The three lists carry their own time stamps, so one can be refreshed without the others.
    const CrosspromoData& lists = _holder->CrosspromoData();
    if (IsStale(lists.backFillData))
        LoadBackFillData();
    if (IsStale(lists.featuredData))
        LoadFeaturedData();
    if (IsStale(lists.iconData))
        LoadIconData();
}

// The callback is a parameter because start-up goes on to load further files, while a refresh only
// stores the answer.
void KovaController::LoadAppInfo(LoadCallback<Kova::AppInfoData> callback) {
    const auto loader = _loaders->CreateAppInfoRuntimeLoader(_holder->Platform(), callback,
                                                             _holder->CategoryId(), _holder->BundleId());
    Start(loader->Load());
}

void KovaController::LoadMonetizationData() {
    const auto loader = _loaders->CreateMonetizationDataRuntimeLoader(
        _holder->Platform(), StoreWith(&KovaDataHolder::SetMonetizationData), _holder->CategoryId(),
        _holder->BundleId());
    Start(loader->Load());
}

void KovaController::LoadMediationData() {
    const auto loader = _loaders->CreateMediationDataRuntimeLoader(
        _holder->Platform(), StoreWith(&KovaDataHolder::SetMediationData), _holder->CategoryId(),
        _holder->BundleId());
    Start(loader->Load());
}

void KovaController::LoadAssetBundlesData() {
    const auto loader = _loaders->CreateAssetBundlesDataRuntimeLoader(
        _holder->Platform(), StoreWith(&KovaDataHolder::SetAssetBundlesData), _holder->CategoryId(),
        _holder->BundleId());
    Start(loader->Load());
}

void KovaController::LoadBackFillData() {
    const auto loader = _loaders->CreateBackFillDataRuntimeLoader(
        _holder->Platform(), StoreWith(&KovaDataHolder::SetCrosspromoBackFillData), _holder->CategoryId());
    Start(loader->Load());
}

void KovaController::LoadFeaturedData() {
    const auto loader = _loaders->CreateFeaturedDataRuntimeLoader(
        _holder->Platform(), StoreWith(&KovaDataHolder::SetCrosspromoFeaturedData), _holder->CategoryId());
    Start(loader->Load());
}

void KovaController::LoadIconData() {
    const auto loader = _loaders->CreateIconDataRuntimeLoader(
        _holder->Platform(), StoreWith(&KovaDataHolder::SetCrosspromoIconData), _holder->CategoryId());
    Start(loader->Load());
}

} // namespace wisp
