/*
 * Waits five seconds of unscaled time, then sends "first_launch" if the session service calls this
 * the first launch; it asks after the wait, not before.
 */
#include "services/analytics/groups/FirstLaunchEventsGroup.h"

#include "engine/core/Core.h"
#include "framework/core/SessionService.h"

namespace wisp {

namespace {

constexpr float DelaySeconds = 5;

} // namespace

void FirstLaunchEventsGroup::Describe(Fields& fields) {
    AbstractEventsGroup::Describe(fields);
    fields.Injected(_sessionService);
}

void FirstLaunchEventsGroup::FirstLaunch() {
    AfterUnscaled(DelaySeconds, [this] {
        if (_sessionService->IsFirstLaunch())
            LogEvent("first_launch");
    });
}

} // namespace wisp
