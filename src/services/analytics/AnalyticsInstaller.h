/*
 * Binds analytics, crash reporting and dynamic links to the service classes that the caller names
 * as template arguments. Code that asks for the interfaces does not depend on that choice, which
 * is made at the Install call. The three installers do not call each other.
 */
#pragma once

#include "engine/core/Container.h"
#include "services/analytics/AnalyticsEventsData.h"
#include "services/analytics/BaseEventsSender.h"
#include "services/analytics/CrosspromoEvents.h"
#include "services/analytics/ICrashlyticsService.h"
#include "services/analytics/IDynamicLinksService.h"
#include "services/analytics/backends/FirebaseController.h"
#include "services/analytics/properties/AnalyticsUserProperties.h"

namespace wisp {

struct AnalyticsInstaller {
    template <class AnalyticsService, class EventsSender = BaseEventsSender>
    static void Install(Container& container) {
        container.Bind<FirebaseController>();
        container.Bind<AnalyticsUserProperties>().As<IAnalyticsUserProperties>();
        container.Bind<AnalyticsService>().template As<IAnalyticsService, IVersionHolder>();
        container.Bind<AnalyticsEventsData>();
        auto sender = container.Bind<EventsSender>();
        // A derived sender is bound under its own type, so it also needs the base type, by which
        // CrosspromoEvents asks for it. The default sender already has that type.
        if constexpr (!std::is_same_v<EventsSender, BaseEventsSender>)
            sender.template As<BaseEventsSender>();
        container.Bind<CrosspromoEvents>().As<ICrosspromoEvents>();
    }
};

struct CrashlyticsInstaller {
    template <class CrashService>
    static void Install(Container& container) {
        container.Bind<CrashService>().template As<ICrashlyticsService>();
    }
};

struct DynamicLinksInstaller {
    template <class LinksService>
    static void Install(Container& container) {
        container.Bind<LinksService>().template As<IDynamicLinksService>();
    }
};

} // namespace wisp
