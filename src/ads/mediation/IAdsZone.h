#pragma once

#include "engine/base/Event.h"
#include "kova/data/MediationNetwork.h"

#include <memory>
#include <string>
#include <vector>

namespace wisp {

struct MediationZoneDataProxy {
    MediationNetwork network = MediationNetwork::Unknown;
    std::string zoneId;
};

/// One placement of one network in a waterfall.
class IAdsZone {
public:
    // A load ends in one of these, perhaps inside Load, or in neither.
    Event<> OnLoad;
    Event<> OnFailedLoad;

    virtual ~IAdsZone() = default;

    virtual const MediationZoneDataProxy& ZoneData() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsShowed() const = 0;
    virtual bool IsLoadingInProgress() const = 0;
    virtual void Load() = 0;
    /// Frees a loaded ad; the zone can load again.
    virtual void Dispose() = 0;
};

class IBannerZone : public IAdsZone {
public:
    virtual void Show(Callback<> failedShowCallback) = 0;
    virtual void Hide() = 0;
    virtual void Pause(bool status) = 0;
};

class IFullScreenZone : public IAdsZone {
public:
    virtual void Show(const std::string& tag, Callback<> failedShowCallback) = 0;
};

using IInterstitialZone = IFullScreenZone;
using IRewardZone = IFullScreenZone;

/// In the order of the waterfall.
using AdsZones = std::vector<std::unique_ptr<IAdsZone>>;

} // namespace wisp
