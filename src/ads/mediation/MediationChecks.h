#pragma once

#include "kova/data/MediationData.h"

namespace wisp {

class IMonetizationController;
class KovaDataHolder;
class Screen;

constexpr bool IsCrosspromo(MediationNetwork network) {
    return network == MediationNetwork::CrosspromoBackFill || network == MediationNetwork::CrosspromoFeatured;
}

/// Which networks go with a mediation mode.
class IMediationModeChecker {
public:
    virtual ~IMediationModeChecker() = default;

    virtual bool CheckMediationModeForAdapter(MediationMode mediationMode,
                                              MediationNetwork mediationNetwork) const = 0;
};

/// Cross-promotion, and at most one outside network.
class VuveMediationModeChecker : public IMediationModeChecker {
public:
    bool CheckMediationModeForAdapter(MediationMode mediationMode,
                                      MediationNetwork mediationNetwork) const override;
};

struct MediationFactoryChecker {
    /// Whether the mediation data has the keys that the network needs.
    static bool CheckAdapterStatus(const KovaDataHolder& dataHolder, MediationNetwork network);
    /// False when the teacher-approved mode rules out this kind of ad.
    static bool CheckForTeacherApprove(const MediationAdTypeData& adTypeData,
                                       const IMonetizationController& monetizationController);
    /// Whether the zone has an id, or needs none.
    static bool CheckZoneStatus(const MediationZoneData& zoneData);
    static bool IsWeakDevice() { return false; }
};

struct MediationUtils {
    static const std::string& GetZoneId(const MediationZoneData& zoneData, AdType adType,
                                        const Screen& screen);
};

} // namespace wisp
