#pragma once

#include "services/analytics/ICrashlyticsService.h"
#include "services/analytics/backends/FirebaseController.h"

namespace wisp {

/// Has uncaught exceptions reported as crashes.
class FirebaseCrashlyticsService : public AbstractFirebaseAppService, public ICrashlyticsService {
public:
    void Initialize() override;
    void TestCrash() override;
};

} // namespace wisp
