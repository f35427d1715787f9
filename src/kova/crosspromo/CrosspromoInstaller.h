/*
 * Offers the single call that binds the cross-promotion services to a container.
 */
#pragma once

#include <string>

namespace wisp {

class Container;

struct CrosspromoInstaller {
    static void Install(Container& container, std::string canvasTemplate);
};

} // namespace wisp
