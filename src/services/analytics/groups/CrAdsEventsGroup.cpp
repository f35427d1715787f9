/*
 * Remembers the screen where an ad other than a banner was offered, and forgets it when the
 * funnels group raises OnChangeScreen.
 */
#include "services/analytics/groups/CrAdsEventsGroup.h"

#include "services/analytics/BaseEventsSender.h"

namespace wisp {

CrAdsEventsGroup& CrAdsEventsGroup::Init() {
    _baseEvents->FunnelsEventsGroup().OnChangeScreen.Subscribe(this, [this] { _cachedScreen.clear(); });
    return *this;
}

void CrAdsEventsGroup::ShowAdElement(AdType adType) {
    if (adType != AdType::Banner)
        _cachedScreen = GetScreenId();
}

} // namespace wisp
