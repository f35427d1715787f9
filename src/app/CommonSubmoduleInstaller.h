#pragma once

namespace wisp {

class Container;

/// The first step of GlobalInstaller: the services that know nothing of this particular game.
struct CommonSubmoduleInstaller {
    static void Install(Container& container);
};

} // namespace wisp
