/*
 * Decides which networks, kinds of ad and zones the mediation may use, and which zone id suits the
 * screen. MediationFactory checks a network's keys and mode before it creates the adapter, then
 * the teacher-approved mode and the zone's id before it creates a zone. Nothing here keeps state.
 */
#include "ads/mediation/MediationChecks.h"

#include "engine/graphics/Screen.h"
#include "kova/KovaDataHolder.h"
#include "kova/monetization/MonetizationController.h"

namespace wisp {

namespace {

/// Of a display whose density factor is 1.
constexpr float BaseDpi = 160;
constexpr float WideBannerWidth = 728;

// Text made only of white space counts as not set, just like empty text.
bool IsSet(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") != std::string_view::npos;
}

} // namespace

bool VuveMediationModeChecker::CheckMediationModeForAdapter(MediationMode mediationMode,
                                                            MediationNetwork mediationNetwork) const {
    switch (mediationNetwork) {
    case MediationNetwork::IronSourceMediation:
        return mediationMode == MediationMode::IronSource;
    case MediationNetwork::AdMob:
        return mediationMode == MediationMode::Velmora;
    // AdMobMediation, IronSource, UnityAds and the other outside networks end up here and are
    // refused in every mode, even with their keys filled in.
    default:
        return IsCrosspromo(mediationNetwork);
    }
}

bool MediationFactoryChecker::CheckAdapterStatus(const KovaDataHolder& dataHolder, MediationNetwork network) {
    // The mediation data must have arrived before this is called, since value() has nothing to
    // return otherwise.
    const MediationAdaptersData& data = dataHolder.MediationData().value().adaptersData;
    switch (network) {
    case MediationNetwork::AdMob:
    case MediationNetwork::AdMobMediation:
        return IsSet(data.adMobAdapterData.appId);
    case MediationNetwork::IronSource:
    case MediationNetwork::IronSourceMediation:
        return IsSet(data.ironSourceAdapterData.appId);
    case MediationNetwork::UnityAds:
        return IsSet(data.unityAdsAdapterData.appId);
    case MediationNetwork::Vungle:
        return IsSet(data.vungleAdapterData.appId);
    case MediationNetwork::Kidoz:
        return IsSet(data.kidozAdapterData.publisherId) && IsSet(data.kidozAdapterData.securityToken);
    default:
        return IsCrosspromo(network);
    }
}

bool MediationFactoryChecker::CheckForTeacherApprove(const MediationAdTypeData& adTypeData,
                                                     const IMonetizationController& monetizationController) {
    if (!monetizationController.TeacherApproved())
        return true;
    switch (adTypeData.adType) {
    case AdType::Banner:
        // Banners have two switches, the fixed setting and the one from the monetization
        // controller, and either is enough to rule them out.
        return !MonetizationSettings::TeacherApproveBannerDisabled &&
               !monetizationController.TeacherApprovedBannerDisabled();
    case AdType::Interstitial:
        return !MonetizationSettings::TeacherApproveInterstitialDisabled;
    case AdType::Rewarded:
        return !MonetizationSettings::TeacherApproveRewardDisabled;
    default:
        return true;
    }
}

bool MediationFactoryChecker::CheckZoneStatus(const MediationZoneData& zoneData) {
    switch (zoneData.network) {
    case MediationNetwork::Kidoz:
    case MediationNetwork::IronSourceMediation:
    case MediationNetwork::AdMobMediation:
        return true;
    default:
        // Only the default id counts, so a zone with nothing but a secondary id is refused.
        return IsCrosspromo(zoneData.network) || IsSet(zoneData.defaultZoneId);
    }
}

const std::string& MediationUtils::GetZoneId(const MediationZoneData& zoneData, AdType adType,
                                             const Screen& screen) {
    const bool hasWideZone = zoneData.network == MediationNetwork::Yandex && adType == AdType::Banner &&
                             !zoneData.secondaryZoneId.empty();
    // Compares the width at 160 dpi with 728, multiplied out to avoid a division. A width of 2048
    // at 320 dpi gives 327680 against 232960, so the secondary id is used; 1080 at 480 dpi gives
    // 172800 against 349440, so the default one is. The result refers into zoneData, which must
    // outlive it.
    return hasWideZone && screen.Size().x * BaseDpi > WideBannerWidth * screen.Dpi()
               ? zoneData.secondaryZoneId
               : zoneData.defaultZoneId;
}

} // namespace wisp
