#pragma once

#include "engine/core/Service.h"
#include "framework/ids/AnalyticsUserPropertyId.h"

namespace wisp {

class IAnalyticsService;
class IDebugService;

/// One fact about the player that the analytics service is told.
class AbstractAnalyticsUserProperty : public Service {
public:
    explicit AbstractAnalyticsUserProperty(AnalyticsUserPropertyId property) : _property(property) {}

    void Describe(Fields& fields) override;

    AnalyticsUserPropertyId Property() const { return _property; }
    /// Sends its first value, and begins to follow its source.
    virtual void Init() = 0;
    void SetValue(const std::string& value);

private:
    AnalyticsUserPropertyId _property;
    IDebugService* _debugService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace wisp
