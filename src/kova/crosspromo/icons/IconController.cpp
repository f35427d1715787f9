/*
 * Creates an icon ad for each of three types, then hands them the list's entry for the language.
 * Without an entry only the bundle id is cleared, and the ads are left as they were.
 */
#include "kova/crosspromo/icons/IconController.h"

#include "engine/core/Container.h"

namespace wisp {

IconController::IconController(Container& container) {
    for (const auto type : {CrosspromoIconType::Small, CrosspromoIconType::Big, CrosspromoIconType::WinPopup})
        _iconAds[type] = container.Create<IconAd>(type);
}

void IconController::Refresh(const IconData& iconData, std::string_view languageCode) {
    const IconLocalizationData* entry = iconData.For(languageCode);
    _currentAppBundleId = entry ? entry->bundleId : "";
    if (entry)
        for (const auto& [type, iconAd] : _iconAds)
            iconAd->Refresh(*entry);
}

} // namespace wisp
