#pragma once

#include "framework/ids/AdType.h"
#include "framework/util/StringExtensions.h"
#include "kova/data/AbstractKovaData.h"

namespace wisp {

WISP_ENUM(CrosspromoIconType, Unknown, Small, Big, WinPopup);

constexpr DefaultUnknownEnumConverter JsonConverterOf(CrosspromoIconType) {
    return {};
}

/// How often an item may show. A 0 in either limit keeps it from showing at all.
struct AbstractAdTypeSettings {
    virtual ~AbstractAdTypeSettings() = default;

    void Map(JsonRecord& json) {
        json("CooldownTimer", cooldownTimer)("LimitShow", limitShow)("ClickDisable", clickDisable);
    }
    /// The kind of item, as the keys of its counters name it.
    virtual std::string AdvertismentType() const = 0;

    /// In minutes.
    int cooldownTimer = 0;
    int limitShow = 0;
    /// After this many clicks it shows no more.
    int clickDisable = 0;
};

struct AdTypeSettingsData : AbstractAdTypeSettings {
    void Map(JsonRecord& json) {
        json("AdType", adType)("SpecialLink", specialLink);
        AbstractAdTypeSettings::Map(json);
    }
    std::string AdvertismentType() const override { return ToUpper(NameOf(adType)); }

    AdType adType = AdType::Unknown;
    /// Opened in place of the store link, unless it is empty.
    std::string specialLink;
};

struct IconTypeSettingsData : AbstractAdTypeSettings {
    void Map(JsonRecord& json) {
        json("IconType", iconType)("SpecialLink", specialLink);
        AbstractAdTypeSettings::Map(json);
    }
    std::string AdvertismentType() const override { return ToUpper(NameOf(iconType)); }

    CrosspromoIconType iconType = CrosspromoIconType::Unknown;
    std::string specialLink;
};

struct BackFillLocalizationData {
    void Map(JsonRecord& json) {
        json("LanguageCode", languageCode)("MainApp", mainApp)("OtherApps", otherApps);
    }

    std::string languageCode;
    std::string mainApp;
    /// In the order in which they take turns.
    std::vector<std::string> otherApps;
};

struct FeaturedLocalizationData {
    void Map(JsonRecord& json) {
        json("LanguageCode", languageCode)("BundleId", bundleId)("Enabled", enabled);
        json("AdTypeSettings", adTypeSettings)("ShowInApps", showInApps);
    }

    std::string languageCode;
    std::string bundleId;
    bool enabled = false;
    std::vector<AdTypeSettingsData> adTypeSettings;
    /// The apps that may show it.
    std::vector<std::string> showInApps;
};

struct IconLocalizationData {
    void Map(JsonRecord& json) {
        json("LanguageCode", languageCode)("BundleId", bundleId)("Enabled", enabled);
        json("IconTypeSettings", iconTypeSettings)("ShowInApps", showInApps);
    }

    std::string languageCode;
    std::string bundleId;
    bool enabled = false;
    std::vector<IconTypeSettingsData> iconTypeSettings;
    std::vector<std::string> showInApps;
};

struct BackFillData : AbstractKovaData, PerLanguage<BackFillLocalizationData> {};
struct FeaturedData : AbstractKovaData, PerLanguage<FeaturedLocalizationData> {};
struct IconData : AbstractKovaData, PerLanguage<IconLocalizationData> {};

/// The three lists, as far as they have arrived. This is no file of its own.
struct CrosspromoData {
    std::optional<BackFillData> backFillData;
    std::optional<FeaturedData> featuredData;
    std::optional<IconData> iconData;
};

} // namespace wisp
