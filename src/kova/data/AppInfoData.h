#pragma once

#include "kova/data/AssetBundlesData.h"
#include "kova/data/EventDate.h"

namespace wisp {

/// An unknown name makes the whole file unreadable: a creative of an unknown kind cannot be shown.
WISP_ENUM(CrosspromoAdContentType, Image, Video);

struct CommonInfo {
    void Map(JsonRecord& json) {
        json("AppName", appName)("BundleId", bundleId)("SupportEmail", supportEmail);
        json("StoreUrl", storeUrl)("YouTubeUrl", youTubeUrl);
    }

    std::string appName;
    std::string bundleId;
    std::string supportEmail;
    std::string storeUrl;
    std::string youTubeUrl;
};

/// The server's switches. Only those of this app's own info count.
struct MediationModulesStatuses {
    void Map(JsonRecord& json) {
        json("ThirdPartyAds", thirdPartyAds)("CrosspromoBackFill", crosspromoBackFill);
        json("CrosspromoFeatured", crosspromoFeatured)("CrosspromoIcon", crosspromoIcon);
        json("SelfCrosspromoAvailable", selfCrosspromoAvailable);
    }

    bool thirdPartyAds = false;
    bool crosspromoBackFill = false;
    bool crosspromoFeatured = false;
    bool crosspromoIcon = false;
    bool selfCrosspromoAvailable = false;
};

/// A time-limited event, whose content is a bundle.
struct EventData {
    void Map(JsonRecord& json) {
        json("EventId", eventId)("StartDate", startDate)("EndDate", endDate);
        json("AssetBundleData", assetBundleData);
    }

    std::string eventId;
    EventDate startDate;
    EventDate endDate;
    std::optional<AssetBundleData> assetBundleData;
};

struct EventsData {
    void Map(JsonRecord& json) { json("Events", events); }

    std::vector<EventData> events;
};

struct AppLocalization {
    void Map(JsonRecord& json) {
        json("LanguageCode", languageCode)("IconDesciption", iconDesciption);
        json("YouTubeUrl", youTubeUrl)("BannerType", bannerType);
    }

    std::string languageCode;
    /// The line beside the big icon, under the servers' spelling.
    std::string iconDesciption;
    std::string youTubeUrl;
    CrosspromoAdContentType bannerType = CrosspromoAdContentType::Image;
};

using AppLocalizationData = PerLanguage<AppLocalization>;

namespace Kova {

/// What the servers say about this app or a promoted one. The plain AppInfoData is the build information.
struct AppInfoData : AbstractKovaData {
    void Map(JsonRecord& json) {
        json("CommonInfo", commonInfo)("MediationModulesStatuses", mediationModulesStatuses);
        json("CustomParams", customParams)("EventsData", eventsData);
        json("AppLocalizationData", appLocalizationData);
    }

    CommonInfo commonInfo;
    MediationModulesStatuses mediationModulesStatuses;
    std::map<std::string, std::string, std::less<>> customParams;
    EventsData eventsData;
    AppLocalizationData appLocalizationData;
};

} // namespace Kova

} // namespace wisp
