/*
 * Decides whether one type of icon may be shown for the current entry, counts its shows and
 * clicks, and takes a tap to the promoted app. Refresh sets the entry, and with it the special
 * link and the counters that the other methods read. IsAvailable combines what a working icon
 * needs with the rules in RulesAllow. Show keeps the store link for Click, so it has to run first
 * if a tap is to have that link to fall back on.
 */
#include "kova/crosspromo/icons/IconAd.h"

#include "engine/core/Core.h"
#include "engine/device/IUrlOpener.h"
#include "framework/device/AppTimeCounterService.h"
#include "framework/neighbours/ICrosspromoEvents.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/neighbours/IParentalControl.h"
#include "kova/KovaDataHolder.h"
#include "kova/ServerInput.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"
#include "kova/crosspromo/icons/CrosspromoIconDebugMode.h"

namespace wisp {

namespace {

constexpr float LeastSecondsPlayed = 180;

} // namespace

void IconAd::Describe(Fields& fields) {
    fields.InjectedIfBound(_baseEvents)
        .Injected(_localizationController)
        .Injected(_dataHolder)
        .Injected(_loadManager)
        .Injected(_parentalControl)
        .Injected(_urlOpener)
        .Injected(_appTimeCounter)
        .Injected(_monetizationController);
}

void IconAd::Refresh(const IconLocalizationData& localizationData) {
    _localizationData = localizationData;
    // Cleared before the search, so an entry without settings for this type keeps no link or
    // counters from the one before, and IsAvailable answers false.
    _specialLink.clear();
    _counters.reset();

    const auto& all = localizationData.iconTypeSettings;
    const auto settings = std::ranges::find(all, _iconType, &IconTypeSettingsData::iconType);
    if (settings == all.end())
        return;
    _specialLink = settings->specialLink;
    // The counters are built anew at each refresh, for the app and the language that are current
    // at that moment.
    _counters.emplace(Services(), localizationData.bundleId,
                      _localizationController->CurrentRawLanguageCode(), "ICON", *settings);
}

bool IconAd::IsAvailable() const {
    if (!_dataHolder->AppInfoData() || !_counters || !IsLoadedApp(_localizationData.bundleId))
        return false;
    // The debug mode lifts the whole of RulesAllow, the teacher-approved mode and the time played
    // included. The checks above still hold, because without them there would be no icon to show
    // or no link to follow.
    return GetWorld().Shared<CrosspromoIconDebug>().Has(CrosspromoIconDebugMode::IgnoreServerRules) ||
           RulesAllow();
}

bool IconAd::RulesAllow() const {
    // All of these must agree. At 179 seconds of play the icon is still held back, and at 180 it
    // may come. An empty showInApps names no app, so it shows the icon nowhere.
    return !_monetizationController->TeacherApproved() &&
           _appTimeCounter->TotalSessionTimer() >= LeastSecondsPlayed &&
           _dataHolder->ModulesStatuses().crosspromoIcon && _localizationData.enabled &&
           std::ranges::count(_localizationData.showInApps, _dataHolder->BundleId()) > 0 &&
           _counters->IsAvailable();
}

bool IconAd::IsLoadedApp(std::string_view bundleId) const {
    // An icon that a tap cannot follow is a dead button.
    const Kova::AppInfoData* appInfo = _loadManager->GetAppInfo(bundleId);
    // One usable link is enough, as Click falls back from the special link to the store's. The
    // icon must be in the cache as well.
    return appInfo &&
           (Kova::ServerInput::IsSafeLink(_specialLink) ||
            Kova::ServerInput::IsSafeLink(appInfo->commonInfo.storeUrl)) &&
           _loadManager->IsResourceLoaded(LoadPaths::GetCrosspromoIconCachePath(bundleId, _iconType));
}

void IconAd::Show() {
    if (_baseEvents)
        _baseEvents->ShowIcon(NameOf(_iconType));
    if (_counters)
        _counters->Show();
    const Kova::AppInfoData* appInfo = _loadManager->GetAppInfo(_localizationData.bundleId);
    // Without the app's info the link is emptied, so that a tap cannot lead to the app shown
    // before.
    _storeUrl = appInfo ? appInfo->commonInfo.storeUrl : "";
}

void IconAd::Click() {
    // The click is reported and counted before the link is looked at, so it counts even if the
    // link is refused or the gate is not passed.
    if (_baseEvents)
        _baseEvents->ClickIcon(NameOf(_iconType));
    if (_counters)
        _counters->Click();

    // The special link wins if it passes the check. The store link has not been checked on this
    // path yet, so the choice is tested once more below.
    const std::string url = Kova::ServerInput::IsSafeLink(_specialLink) ? _specialLink : _storeUrl;
    if (!Kova::ServerInput::IsSafeLink(url))
        return;
    // The gift lies on the canvas, where it would cover a popup.
    const auto showMode = _iconType == CrosspromoIconType::Big
                              ? ParentalControlSettings::KovaParentalControlShowMode
                              : ParentalControlSettings::AppParentalControlShowMode;
    // The link is captured by value, so a refresh while the gate is open does not change where the
    // tap leads.
    _parentalControl->ControlTransition({this, [this, url] { _urlOpener->OpenURL(url); }}, showMode);
}

CheckedPath IconAd::GetUrl(const Kova::AppInfoData& appInfo) const {
    // Taken from the info passed in, not from the current entry, so a link can be built for any
    // promoted app.
    const std::string& bundleId = appInfo.commonInfo.bundleId;
    return LoadPaths::GetCrosspromoIconUrl(_dataHolder->Platform(), _dataHolder->CategoryOf(bundleId),
                                           bundleId, _iconType);
}

} // namespace wisp
