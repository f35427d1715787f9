#pragma once

#include "engine/core/Service.h"
#include "framework/ids/AdType.h"

namespace wisp {

class IAdvertismentController;
class MediationController;

/// Loads the kinds of ad that are not cached automatically. A rewarded ad that was skipped is replaced.
class MediationManualLoader : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void Load(AdType adType);

private:
    IAdvertismentController* _advertismentController = nullptr;
    MediationController* _mediationController = nullptr;
    bool _rewardReceived = false;
};

} // namespace wisp
