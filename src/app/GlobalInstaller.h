#pragma once

namespace wisp {

class Container;

/// Binds every service that lasts for the whole run. The order is fixed: services of equal priority start
/// and tick in it.
struct GlobalInstaller {
    static void Install(Container& container);
};

} // namespace wisp
