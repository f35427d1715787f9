#pragma once

#include <string>

namespace wisp {

class Container;

namespace DebugInstaller {

/// Without a template it takes "DebugPanel/DebugPanel".
void Install(Container& container, const std::string& panelTemplate = {});

} // namespace DebugInstaller

} // namespace wisp
