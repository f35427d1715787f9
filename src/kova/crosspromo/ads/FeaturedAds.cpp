/*
 * Runs the ad of the one featured app under the limits set for its type. A refresh stores the
 * entry and builds the counters from the settings matching this type; availability, shows and
 * clicks then all go through those counters. Without matching settings the ad is never loaded.
 */
#include "kova/crosspromo/ads/FeaturedAds.h"

#include "framework/neighbours/ILocalizationController.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

void AbstractFeatureAd::Refresh(const FeaturedLocalizationData& localizationData) {
    _localizationData = localizationData;
    // Cleared before the search, so that an entry without settings for this type does not keep the
    // link and limits of the previous one.
    _specialLink.clear();
    _counters.reset();

    const auto& all = localizationData.adTypeSettings;
    const auto settings = std::ranges::find(all, AdType(), &AdTypeSettingsData::adType);
    if (settings == all.end())
        return;
    _specialLink = settings->specialLink;
    _counters.emplace(Services(), localizationData.bundleId,
                      _localizationController->CurrentRawLanguageCode(), "FEATURED", *settings);
}

bool AbstractFeatureAd::IsLoaded() const {
    const FeaturedLocalizationData& entry = _localizationData;
    return _dataHolder->ModulesStatuses().crosspromoFeatured && entry.enabled &&
           std::ranges::count(entry.showInApps, _dataHolder->BundleId()) > 0 &&
           IsLoadedApp(entry.bundleId, entry.languageCode) && _counters && _counters->IsAvailable();
}

bool AbstractFeatureAd::Show() {
    if (!_counters)
        return false;
    _counters->Show();
    return ShowApp(_localizationData.bundleId);
}

void AbstractFeatureAd::ClickHandler() {
    // A refresh may have taken the settings away while the creative was up.
    if (_counters)
        _counters->Click();
    // The special link goes first; the usual click handling follows only if that transition did
    // not happen.
    if (!Transition(_specialLink))
        AbstractCrosspromoAd::ClickHandler();
}

} // namespace wisp
