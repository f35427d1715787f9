#pragma once

namespace wisp {

class Container;

/// Binds what stands in for a tablet's services on a desktop. Their journals are in "platform" in the data
/// folder.
struct StandInsInstaller {
    static void Install(Container& container);
};

} // namespace wisp
