/*
 * Creates a fixed set of user properties at start-up and routes later values to them by id. The
 * container creates each property, its Init runs, and it is filed under the id it reports itself.
 */
#include "services/analytics/properties/AnalyticsUserProperties.h"

#include "engine/core/Core.h"
#include "services/analytics/properties/AdsCounterProperties.h"
#include "services/analytics/properties/PlayerProperties.h"

namespace wisp {

template <class Property>
void AnalyticsUserPropertiesFactory::CreateProperty(Properties& properties) const {
    auto property = _container.Create<Property>();
    property->Init();
    // Read before the move below, which leaves property null.
    const AnalyticsUserPropertyId id = property->Property();
    properties[id] = std::move(property);
}

AnalyticsUserPropertiesFactory::Properties AnalyticsUserPropertiesFactory::GetProperties() const {
    Properties properties;
    CreateProperty<LanguageProperty>(properties);
    CreateProperty<CycleNumberProperty>(properties);
    CreateProperty<MonetizationTypeProperty>(properties);
    CreateProperty<TrafficSourceProperty>(properties);
    CreateProperty<BannerCounterProperty>(properties);
    CreateProperty<InterstitialCounterProperty>(properties);
    CreateProperty<RewardCounterProperty>(properties);
    CreateProperty<DeviceLanguageProperty>(properties);
    return properties;
}

void AnalyticsUserProperties::Initialize() {
    // The map is filled only after each Init has run, so a SetPropertyValue call made during
    // creation finds no property and is ignored.
    _availableProperties = AnalyticsUserPropertiesFactory(Services()).GetProperties();
}

void AnalyticsUserProperties::SetPropertyValue(AnalyticsUserPropertyId property, const std::string& value) {
    const auto found = _availableProperties.find(property);
    if (found == _availableProperties.end())
        return;
    found->second->SetValue(value);
    // Raised only for values set through this method, not for those that a property sends by
    // itself.
    OnUserPropertyUpdated(property);
}

} // namespace wisp
