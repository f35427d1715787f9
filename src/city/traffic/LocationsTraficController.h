#pragma once

#include "city/traffic/Road.h"

namespace wisp {

class ILocationService;
class ISessionService;

/// A street's traffic: whichever of its cars may go out.
class LocationsTraficController : public Road {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { Start(Run()); }

    Routine Run();
    Cars AvailableCars() const;

    ILocationService* _locationService = nullptr;
    ISessionService* _sessionService = nullptr;
    /// Otherwise the road stays empty until the super event is completed.
    bool _enabledOnSuperEvent = false;
};

} // namespace wisp
