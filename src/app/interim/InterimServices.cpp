#include "app/interim/Interim.h"
#include "engine/core/Container.h"
#include "framework/neighbours/IAnalyticsUserProperties.h"
#include "framework/neighbours/IParentalControl.h"
#include "framework/neighbours/IRateByPush.h"
#include "framework/neighbours/IVelmoraScreens.h"

namespace wisp {

namespace {

struct NoScreens : IVelmoraScreens {
    bool IsAnyScreenOpened() const override { return false; }
    void CloseLastScreen() override {}
};

struct NoReminder : IRateByPush {
    bool GetOpenedWithRateByPush() const override { return false; }
};

struct NoUserProperties : IAnalyticsUserProperties {
    void SetPropertyValue(AnalyticsUserPropertyId, const std::string&) override {}
};

struct OpenGate : IParentalControl {
    bool IsShowed() const override { return false; }
    std::string Question() const override { return {}; }
    void ControlTransition(Callback<> transition, ParentalControlShowMode) override { transition(); }
};

} // namespace

void Interim::InstallVelmoraScreens(Container& container) {
    container.Bind<NoScreens>().As<IVelmoraScreens>();
}

void Interim::InstallRate(Container& container) {
    container.Bind<NoReminder>().As<IRateByPush>();
}

void Interim::InstallUserProperties(Container& container) {
    container.Bind<NoUserProperties>().As<IAnalyticsUserProperties>();
}

void Interim::InstallParentalControl(Container& container) {
    container.Bind<OpenGate>().As<IParentalControl>();
}

} // namespace wisp
