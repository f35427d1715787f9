/*
 * Chooses the back-fill app to promote and tells whether a show can succeed now. A refresh wraps
 * the localized list in a waterfall, and each show draws apps from it until one is ready. Without
 * a refresh there is no waterfall, so nothing counts as loaded and nothing is shown.
 */
#include "kova/crosspromo/ads/BackFillAds.h"

#include "engine/core/Core.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

namespace {

constexpr int MostPicks = 100;

} // namespace

void AbstractBackFillAd::Refresh(const BackFillLocalizationData& localizationData) {
    // The old waterfall is replaced, but the turns carry on, as their counters live in the
    // preferences.
    _backFillWaterfall.emplace(Services().Resolve<Preferences>(), _dataHolder->BundleId(),
                               _dataHolder->ModulesStatuses().selfCrosspromoAvailable, localizationData,
                               AdType());
}

bool AbstractBackFillAd::IsLoaded() const {
    return _dataHolder->ModulesStatuses().crosspromoBackFill && _backFillWaterfall;
}

// Needs a refresh first: the waterfall is read unchecked here, so callers test for it beforehand.
bool AbstractBackFillAd::IsReady(std::string_view bundleId) const {
    return IsLoadedApp(bundleId, _backFillWaterfall->Entry().languageCode);
}

bool AbstractBackFillAd::Show() {
    if (!_backFillWaterfall)
        return false;
    std::string app = _backFillWaterfall->GetNextApp();
    // With the pick above, at most 100 apps are drawn, and each draw may move the saved turns on.
    // The limit ends the search when no app is ready; the last pick then goes to ShowApp all the
    // same.
    for (int picks = 1; picks < MostPicks && !IsReady(app); ++picks)
        app = _backFillWaterfall->GetNextApp();
    return ShowApp(app);
}

bool BackFillRewarded::IsLoaded() const {
    if (!AbstractBackFillAd::IsLoaded())
        return false;
    const auto isThisApp = [this](std::string_view app) {
        return EqualsIgnoringCase(app, _dataHolder->BundleId());
    };
    const std::string& mainApp = _backFillWaterfall->Entry().mainApp;
    const std::vector<std::string>& otherApps = _backFillWaterfall->Entry().otherApps;

    // With no other apps the waterfall can only give the main app, so a list naming just this app
    // counts only if it may promote itself.
    if (otherApps.empty())
        return (!isThisApp(mainApp) || _dataHolder->ModulesStatuses().selfCrosspromoAvailable) &&
               IsReady(mainApp);
    // Where this app is one of the leading pair, it all depends on the other.
    if (isThisApp(mainApp))
        return IsReady(otherApps.front());
    if (isThisApp(otherApps.front()))
        return IsReady(mainApp);
    return IsReady(mainApp) ||
           std::ranges::any_of(otherApps, [this](const auto& app) { return IsReady(app); });
}

} // namespace wisp
