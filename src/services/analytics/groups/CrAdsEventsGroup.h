#pragma once

#include "framework/ids/AdType.h"
#include "services/analytics/groups/AbstractEventsGroup.h"

namespace wisp {

/// Notes on which screen an ad was last offered. This game sends nothing about it.
class CrAdsEventsGroup : public AbstractEventsGroup {
public:
    enum class Action { show, click };

    CrAdsEventsGroup& Init();
    void ShowAdElement(AdType adType);
    void LogAction(AdType, Action) {}

    /// Empty while no ad has been offered on the present screen.
    const std::string& CachedScreen() const { return _cachedScreen; }

private:
    std::string GroupTitle() const override { return "CR_ADS"; }

    std::string _cachedScreen;
};

} // namespace wisp
