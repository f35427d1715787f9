/*
 * Forwards the showing and clicking of ads and icons to the Kova events group of the injected
 * sender, so that callers need only the interface.
 */
#pragma once

#include "engine/core/Fields.h"
#include "framework/neighbours/ICrosspromoEvents.h"
#include "services/analytics/BaseEventsSender.h"

namespace wisp {

/// Lets the cross-promotion, which lies below the analytics, reach its events group.
class CrosspromoEvents : public Service, public ICrosspromoEvents {
public:
    void Describe(Fields& fields) override { fields.Injected(_baseEvents); }

    // The group is fetched anew on each call and not stored, because it does not exist before the
    // sender's Initialize.
    void ShowAd(std::string_view adType) override { _baseEvents->KovaEventsGroup().ShowAd(adType); }
    void ClickAd(std::string_view adType) override { _baseEvents->KovaEventsGroup().ClickAd(adType); }
    void ShowIcon(std::string_view iconType) override { _baseEvents->KovaEventsGroup().ShowIcon(iconType); }
    void ClickIcon(std::string_view iconType) override { _baseEvents->KovaEventsGroup().ClickIcon(iconType); }

private:
    BaseEventsSender* _baseEvents = nullptr;
};

} // namespace wisp
