/*
 * Loads ad zones in list order, one at a time, until the configured number hold an ad or the list
 * runs out. StartWaterfall fills a queue and TryToLoadNext takes zones off its front, until
 * BeginStep starts a load and leaves the loop. The load event or the timeout in Tick then calls
 * EndStep, which posts the next pass through the dispatcher. Complete closes the run, and only
 * then can StartWaterfall begin another.
 */
#include "ads/mediation/MediationWaterfall.h"

#include "ads/AdsLog.h"
#include "ads/mediation/MediationController.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/time/Dispatcher.h"
#include "framework/logging/IDebugService.h"

#include <fmt/format.h>

namespace wisp {

void MediationWaterfall::Describe(Fields& fields) {
    fields.Injected(_debugService)
        .Injected(_mediationController)
        .Injected(_application)
        .Injected(_dispatcher);
}

void MediationWaterfall::StartWaterfall() {
    if (_isStarted) {
        _debugService->Log(AdsLogTag,
                           fmt::format("Waterfall not started: {}, already in process", NameOf(_adType)));
        return;
    }
    _isStarted = true;
    _debugService->Log(AdsLogTag, fmt::format("Waterfall started: {}", NameOf(_adType)));
    _counter = 0;
    _zonesStack.clear();
    for (const auto& zone : _zones)
        _zonesStack.push_back(zone.get());
    TryToLoadNext();
}

void MediationWaterfall::Tick() {
    // This also keeps nudging a run that was halted by the switch, until that is on again.
    if (_isStarted && !_isContinuing && Time().Wall() - _startLoadingTime >= _timeout)
        EndStep(false);
}

void MediationWaterfall::TryToLoadNext() {
    // The switch is read again before each zone. Turning it off leaves the run started and the
    // queue in place, so the run can pick up where it stopped.
    while (_mediationController->WaterfallState()) {
        // With cachedZonesCount at 2 and zones A (loaded), B (fails), C (loads) and D, the counter
        // goes 1, 1, 2, and the next pass completes with D still queued. Zones that are already
        // loading or may not load are dropped uncounted.
        if (_counter >= _waterfallSettings.cachedZonesCount || _zonesStack.empty())
            return Complete();
        IAdsZone& zone = *_zonesStack.front();
        _zonesStack.pop_front();
        if (zone.IsLoaded())
            ++_counter;
        else if (!zone.IsLoadingInProgress() && CanLoad(zone))
            return BeginStep(zone);
    }
}

bool MediationWaterfall::CanLoad(const IAdsZone& zone) const {
    return _application->Platform() != RuntimePlatform::Desktop ||
           zone.ZoneData().network == MediationNetwork::CrosspromoBackFill;
}

void MediationWaterfall::BeginStep(IAdsZone& zone) {
    _startLoadingTime = Time().Wall();
    // The new owner replaces any earlier one and bounds both subscriptions. They are made before
    // Load, so that a result reported from inside that call is not missed.
    const Lifetime step = _step.emplace().Life();
    zone.OnLoad.Subscribe(step, {this, [this] { EndStep(true); }});
    zone.OnFailedLoad.Subscribe(step, {this, [this] { EndStep(false); }});
    zone.Load();
}

void MediationWaterfall::EndStep(bool loaded) {
    // Ends both subscriptions, so a load that comes in after the timeout cannot end a later step.
    _step.reset();
    // Keeps Tick from timing out the same step again before the posted callback has run.
    _isContinuing = true;
    _dispatcher->Post(Callback<>(this, [this, loaded] {
        _isContinuing = false;
        if (loaded)
            ++_counter;
        TryToLoadNext();
    }));
}

void MediationWaterfall::Complete() {
    // What is left in the queue was never reached, so an ad held there is beyond the wanted number
    // and is given up.
    for (IAdsZone* zone : _zonesStack)
        if (zone->IsLoaded())
            zone->Dispose();
    _isStarted = false;
    _debugService->Log(AdsLogTag, fmt::format("Waterfall completed: {}", NameOf(_adType)));
}

} // namespace wisp
