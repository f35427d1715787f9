#pragma once

namespace wisp {

class ICrashlyticsService {
public:
    virtual ~ICrashlyticsService() = default;

    /// Throws, so that a developer can see a report arrive.
    virtual void TestCrash() = 0;
};

} // namespace wisp
