#pragma once

namespace wisp {

class Container;

/// The services package's ad mediation, which is what the ad layer shows its ads through.
struct MediationInstaller {
    static void Install(Container& container);
};

} // namespace wisp
