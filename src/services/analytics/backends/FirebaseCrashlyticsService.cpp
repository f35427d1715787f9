/*
 * Queues a call at start-up that makes uncaught exceptions count as fatal in the library; the test
 * crash is a plain runtime_error.
 */
#include "services/analytics/backends/FirebaseCrashlyticsService.h"

#include "engine/device/IAnalyticsLibrary.h"

#include <stdexcept>

namespace wisp {

void FirebaseCrashlyticsService::Initialize() {
    AbstractFirebaseAppService::Initialize();
    CheckAction([](IAnalyticsLibrary& library) { library.SetUncaughtExceptionsFatal(true); });
}

void FirebaseCrashlyticsService::TestCrash() {
    throw std::runtime_error("Test exception please ignore");
}

} // namespace wisp
