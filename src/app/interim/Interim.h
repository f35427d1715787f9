#pragma once

namespace wisp {

class Container;

/// The least that works behind the interfaces of the modules that are still to come. Each function goes
/// when the step of GlobalInstaller that calls it gets the real thing.
namespace Interim {

void InstallDebugPanel(Container& container);

} // namespace Interim

} // namespace wisp
