#pragma once

#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/MediationSettings.h"
#include "engine/core/Service.h"

#include <deque>

namespace wisp {

class Application;
class Dispatcher;
class IDebugService;
class MediationController;

/// Goes down one mediator's zones, loading one at a time, until enough of them hold an ad.
class MediationWaterfall : public Service {
public:
    MediationWaterfall(const AdsZones& zones, AdType adType, float timeout,
                       MediationWaterfallSettings settings)
        : _zones(zones), _adType(adType), _timeout(timeout), _waterfallSettings(settings) {}

    void Describe(Fields& fields) override;

    /// A run that is in progress goes on instead.
    void StartWaterfall();
    void Tick();

private:
    void TryToLoadNext();
    bool CanLoad(const IAdsZone& zone) const;
    void BeginStep(IAdsZone& zone);
    void EndStep(bool loaded);
    void Complete();

    const AdsZones& _zones;
    const AdType _adType;
    const float _timeout;
    const MediationWaterfallSettings _waterfallSettings;
    IDebugService* _debugService = nullptr;
    MediationController* _mediationController = nullptr;
    Application* _application = nullptr;
    Dispatcher* _dispatcher = nullptr;

    std::deque<IAdsZone*> _zonesStack;
    /// Holds the subscriptions to the zone that is being waited for.
    std::optional<Owner> _step;
    /// A step has ended and the next is posted, so there is nothing left to time out.
    bool _isContinuing = false;
    bool _isStarted = false;
    int _counter = 0;
    /// By the wall clock, which runs on while the app is paused.
    double _startLoadingTime = 0;
};

} // namespace wisp
