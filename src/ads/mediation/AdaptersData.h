#pragma once

#include "ads/mediation/IAdsZone.h"
#include "framework/ids/AdType.h"

#include <span>

namespace wisp {

class AbstractMediationNetworkAdapter;
class Container;
class Object;

/// Every network that the mediation data may name, and the classes that this build has for it.
struct AdaptersData {
    using AdapterType = AbstractMediationNetworkAdapter& (*)(Object& object);
    using ZoneType = std::unique_ptr<IAdsZone> (*)(Container&, AbstractMediationNetworkAdapter&,
                                                   MediationZoneDataProxy, AdType);

    /// A network that is not built has only its name.
    struct Network {
        MediationNetwork network;
        std::string_view adapterName;
        AdapterType adapter = nullptr;
        ZoneType banner = nullptr;
        ZoneType interstitial = nullptr;
        ZoneType rewarded = nullptr;
    };

    /// In the order of admission.
    static std::span<const Network> AdaptersDictionary();
    /// Null when the build has none.
    static ZoneType GetZoneType(MediationNetwork network, AdType adType);
};

} // namespace wisp
