/*
 * Holds the settings that tell which ad networks an app uses and which zones it asks for each kind
 * of ad. One file carries a mode, the identifiers of the networks' adapters and, by ad type, a
 * list of zones. A zone names its network, while that network's identifiers stand in the adapters'
 * block, so the two parts are read together.
 */
#pragma once

#include "framework/ids/AdType.h"
#include "kova/data/AbstractKovaData.h"
#include "kova/data/MediationNetwork.h"

namespace wisp {

/// The family of mediation that the zones belong to.
WISP_ENUM(MediationMode, Velmora, IronSource, AdMob);

// The overload is found by the enum's type; the unnamed argument's value plays no part.
constexpr DefaultUnknownEnumConverter JsonConverterOf(MediationMode) {
    return {};
}

/// The settings of a network that knows the app by one identifier.
struct AppIdAdapterData {
    void Map(JsonRecord& json) { json("AppId", appId); }

    std::string appId;
};

// These five types add no field. They inherit Map, and with it the one JSON key, yet stay distinct
// types for code that takes a particular network's settings.
struct AdMobAdapterData : AppIdAdapterData {};
struct YandexAdapterData : AppIdAdapterData {};
struct UnityAdsAdapterData : AppIdAdapterData {};
struct IronSourceAdapterData : AppIdAdapterData {};
struct VungleAdapterData : AppIdAdapterData {};

struct KidozAdapterData {
    void Map(JsonRecord& json) { json("PublisherId", publisherId)("SecurityToken", securityToken); }

    std::string publisherId;
    std::string securityToken;
};

struct MediationAdaptersData {
    void Map(JsonRecord& json) {
        json("AdMobAdapterData", adMobAdapterData)("YandexAdapterData", yandexAdapterData);
        json("UnityAdsAdapterData", unityAdsAdapterData)("IronSourceAdapterData", ironSourceAdapterData);
        json("KidozAdapterData", kidozAdapterData)("VungleAdapterData", vungleAdapterData);
    }

    // Plain members, not optionals: a network that the server leaves out has empty identifiers
    // here.
    AdMobAdapterData adMobAdapterData;
    YandexAdapterData yandexAdapterData;
    UnityAdsAdapterData unityAdsAdapterData;
    IronSourceAdapterData ironSourceAdapterData;
    KidozAdapterData kidozAdapterData;
    VungleAdapterData vungleAdapterData;
};

struct MediationZoneData {
    void Map(JsonRecord& json) {
        // The JSON key is ZoneId although the field is defaultZoneId, so a rename of the field
        // must leave the key alone.
        json("Network", network)("ZoneId", defaultZoneId)("SecondaryZoneId", secondaryZoneId);
    }

    MediationNetwork network = MediationNetwork::Unknown;
    std::string defaultZoneId;
    /// Another placement for wide screens, where a network has one.
    std::string secondaryZoneId;
};

struct MediationAdTypeData {
    void Map(JsonRecord& json) { json("AdType", adType)("ZonesData", zonesData); }

    AdType adType = AdType::Unknown;
    /// In the order of the waterfall.
    std::vector<MediationZoneData> zonesData;
};

struct MediationData : AbstractKovaData {
    void Map(JsonRecord& json) {
        json("MediationMode", mediationMode)("AdaptersData", adaptersData)("AdTypesData", adTypesData);
    }

    MediationMode mediationMode = MediationMode::Velmora;
    MediationAdaptersData adaptersData;
    std::vector<MediationAdTypeData> adTypesData;
};

} // namespace wisp
