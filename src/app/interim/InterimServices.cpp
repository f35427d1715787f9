/*
 * Binds two substitutes: one reports that the game was not opened from a rating push, the other
 * discards analytics user properties.
 */
#include "app/interim/Interim.h"
#include "engine/core/Container.h"
#include "framework/neighbours/IAnalyticsUserProperties.h"
#include "framework/neighbours/IRateByPush.h"

namespace wisp {

namespace {

struct NoReminder : IRateByPush {
    bool GetOpenedWithRateByPush() const override { return false; }
};

struct NoUserProperties : IAnalyticsUserProperties {
    // Nothing is stored, so a value set here is gone when the call returns.
    void SetPropertyValue(AnalyticsUserPropertyId, const std::string&) override {}
};

} // namespace

void Interim::InstallRate(Container& container) {
    container.Bind<NoReminder>().As<IRateByPush>();
}

void Interim::InstallUserProperties(Container& container) {
    container.Bind<NoUserProperties>().As<IAnalyticsUserProperties>();
}

} // namespace wisp
