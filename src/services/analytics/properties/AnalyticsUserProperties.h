#pragma once

#include "framework/neighbours/IAnalyticsUserProperties.h"
#include "services/analytics/properties/AbstractAnalyticsUserProperty.h"

#include <map>
#include <memory>

namespace wisp {

class AnalyticsUserPropertiesFactory {
public:
    using Properties = std::map<AnalyticsUserPropertyId, std::unique_ptr<AbstractAnalyticsUserProperty>>;

    explicit AnalyticsUserPropertiesFactory(Container& container) : _container(container) {}

    /// Each has sent its first value by then.
    Properties GetProperties() const;

private:
    template <class Property>
    void CreateProperty(Properties& properties) const;

    Container& _container;
};

/// Owns the user properties, which exist from its start-up on. A value for any other id is ignored.
class AnalyticsUserProperties : public Service, public IAnalyticsUserProperties, public IInitializable {
public:
    void Initialize() override;
    void SetPropertyValue(AnalyticsUserPropertyId property, const std::string& value) override;

private:
    AnalyticsUserPropertiesFactory::Properties _availableProperties;
};

} // namespace wisp
