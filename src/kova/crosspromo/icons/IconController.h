#pragma once

#include "kova/crosspromo/icons/IconAd.h"

namespace wisp {

/// The icons that promote the app of the server's icon list. `type` is never Unknown.
class IconController {
public:
    explicit IconController(Container& container);

    void Refresh(const IconData& iconData, std::string_view languageCode);
    /// Empty while the list has no entry.
    const std::string& CurrentAppBundleId() const { return _currentAppBundleId; }
    CheckedPath GetCachePath(CrosspromoIconType type) const {
        return LoadPaths::GetCrosspromoIconCachePath(_currentAppBundleId, type);
    }

    bool IsAvailable(CrosspromoIconType type) const { return _iconAds.at(type)->IsAvailable(); }
    void Show(CrosspromoIconType type) { _iconAds.at(type)->Show(); }
    void Click(CrosspromoIconType type) { _iconAds.at(type)->Click(); }
    CheckedPath GetUrl(const Kova::AppInfoData& appInfo, CrosspromoIconType type) const {
        return _iconAds.at(type)->GetUrl(appInfo);
    }

private:
    std::map<CrosspromoIconType, std::unique_ptr<IconAd>> _iconAds;
    std::string _currentAppBundleId;
};

} // namespace wisp
