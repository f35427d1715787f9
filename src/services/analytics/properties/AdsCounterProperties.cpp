/*
 * Counts shown ads in a saved number and sends it as a user property. Init subscribes to the ad
 * controller and sends the stored count; OnShowed then raises, saves and resends it.
 */
#include "services/analytics/properties/AdsCounterProperties.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IAdvertismentController.h"

#include <algorithm>
#include <limits>

namespace wisp {

namespace {

bool IsCrosspromo(std::string_view adBehaviorId) {
    return adBehaviorId.find("CrosspromoFeatured") != std::string_view::npos ||
           adBehaviorId.find("CrosspromoBackFill") != std::string_view::npos;
}

} // namespace

// The saved key contains the property's name, so renaming that enum value would start its count
// again from 0.
AbstractAdsCounterProperty::AbstractAdsCounterProperty(AnalyticsUserPropertyId property, AdType adType)
    : AbstractAnalyticsUserProperty(property), _adType(adType),
      _counter("ADS_COUNTER_" + std::string(NameOf(property)), 0) {}

void AbstractAdsCounterProperty::Describe(Fields& fields) {
    AbstractAnalyticsUserProperty::Describe(fields);
    fields.Injected(_advertismentController);
    _counter.Describe(fields);
}

void AbstractAdsCounterProperty::Init() {
    _advertismentController->OnShowed.Subscribe(this, &AbstractAdsCounterProperty::OnShowed);
    SetValue(std::to_string(_counter.Value()));
}

void AbstractAdsCounterProperty::OnShowed(const std::string& adBehaviorId, AdType adType,
                                          const std::string&) {
    if (adType != _adType || IsCrosspromo(adBehaviorId))
        return;
    // The old value is clamped before one is added: a stored -3 becomes 1, and the largest int
    // stays as it is instead of overflowing.
    _counter.SetValue(std::clamp(_counter.Value(), 0, std::numeric_limits<int>::max() - 1) + 1);
    SetValue(std::to_string(_counter.Value()));
}

} // namespace wisp
