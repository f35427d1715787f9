/*
 * Reads the monetization type for each language, together with one set of approval switches.
 */
#pragma once

#include "framework/ids/MonetizationType.h"
#include "kova/data/AbstractKovaData.h"

namespace wisp {

struct TeacherApprovedSettings {
    void Map(JsonRecord& json) { json("BannerDisabled", bannerDisabled); }

    bool bannerDisabled = false;
};

struct MonetizationSetting {
    void Map(JsonRecord& json) { json("LanguageCode", languageCode)("MonetizationType", monetizationType); }

    std::string languageCode;
    MonetizationType monetizationType = MonetizationType::Unknown;
};

struct MonetizationData : AbstractKovaData, PerLanguage<MonetizationSetting> {
    void Map(JsonRecord& json) {
        json("TeacherApproved", teacherApproved)("TeacherApprovedSettings", teacherApprovedSettings);
        // This Map hides the one of PerLanguage, so Default and List are read only because of this
        // call.
        PerLanguage::Map(json);
    }

    /// For every language, whatever its type.
    bool teacherApproved = false;
    TeacherApprovedSettings teacherApprovedSettings;
};

} // namespace wisp
