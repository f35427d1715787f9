/*
 * Builds the kinds of ad and the sources of promoted apps, then passes the servers' lists on to
 * the sources. A new list refreshes its own source, and a change of language refreshes all three,
 * because the entries are chosen by language code.
 */
#include "kova/crosspromo/CrosspromoController.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/KovaDataHolder.h"
#include "kova/crosspromo/ads/BackFillAds.h"
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"
#include "kova/crosspromo/ads/FeaturedAds.h"
#include "kova/crosspromo/icons/IconController.h"

namespace wisp {

CrosspromoController::CrosspromoController() {
    SkipUpdates();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares. Members die in reverse order, so the sources go before the kinds of ad they were built
// on.
CrosspromoController::~CrosspromoController() = default;

void CrosspromoController::Describe(Fields& fields) {
    fields.Injected(_localizationController).Injected(_dataHolder);
}

void CrosspromoController::Initialize() {
    _banner = Services().Create<CrosspromoBanner>();
    _interstitial = Services().Create<CrosspromoInterstitial>();
    _rewarded = Services().Create<CrosspromoRewarded>();
    // The kinds must exist by now: a source's constructor takes them from this controller through
    // getters that dereference the pointers.
    _backFill = std::make_unique<BackFillController>(Services(), *this);
    _featured = std::make_unique<FeaturedController>(Services(), *this);
    _icon = std::make_unique<IconController>(Services());
    // Picks up lists that arrived before the subscriptions below, whose events would otherwise be
    // missed.
    RefreshAll();

    _dataHolder->OnCrosspromoBackFillDataUpdated.Subscribe(this, &CrosspromoController::RefreshBackFill);
    _dataHolder->OnCrosspromoFeaturedDataUpdated.Subscribe(this, &CrosspromoController::RefreshFeatured);
    _dataHolder->OnCrosspromoIconDataUpdated.Subscribe(this, &CrosspromoController::RefreshIcon);
    _localizationController->OnLocalizationChange.Subscribe(this, &CrosspromoController::RefreshAll);
}

void CrosspromoController::RefreshBackFill() {
    // While no list has arrived, the source keeps what it has.
    if (const auto& list = _dataHolder->CrosspromoData().backFillData)
        _backFill->Refresh(*list, _localizationController->CurrentRawLanguageCode());
}

void CrosspromoController::RefreshFeatured() {
    if (const auto& list = _dataHolder->CrosspromoData().featuredData)
        _featured->Refresh(*list, _localizationController->CurrentRawLanguageCode());
}

void CrosspromoController::RefreshIcon() {
    if (const auto& list = _dataHolder->CrosspromoData().iconData)
        _icon->Refresh(*list, _localizationController->CurrentRawLanguageCode());
}

void CrosspromoController::RefreshAll() {
    RefreshBackFill();
    RefreshFeatured();
    RefreshIcon();
}

} // namespace wisp
