/*
 * Takes the values of analytics user properties by id, as text, and offers an event that carries a
 * property's id.
 */
#pragma once

#include "engine/base/Event.h"
#include "framework/ids/AnalyticsUserPropertyId.h"

#include <string>

namespace wisp {

class IAnalyticsUserProperties {
public:
    Event<AnalyticsUserPropertyId> OnUserPropertyUpdated;

    virtual ~IAnalyticsUserProperties() = default;

    virtual void SetPropertyValue(AnalyticsUserPropertyId property, const std::string& value) = 0;
};

} // namespace wisp
