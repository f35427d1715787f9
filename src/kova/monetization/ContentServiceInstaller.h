#pragma once

#include "framework/ids/BuildType.h"

namespace wisp {

class Container;

namespace ContentServiceInstaller {

/// The flavour that the CMake option WISP_FLAVOUR chose.
BuildType BuiltFlavour();

void InstallBindings(Container& container, BuildType flavour = BuiltFlavour());

} // namespace ContentServiceInstaller

} // namespace wisp
