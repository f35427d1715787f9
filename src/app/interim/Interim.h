#pragma once

namespace wisp {

class Container;

/// The least that works behind the interfaces of the modules that are still to come. Each function goes
/// when the step of GlobalInstaller that calls it gets the real thing.
namespace Interim {

/// No ad is ever available.
void InstallAds(Container& container);
/// Goes straight back to the street.
void InstallAdsServices(Container& container);
void InstallRate(Container& container);
void InstallUserProperties(Container& container);
void InstallDebugPanel(Container& container);
void InstallVoting(Container& container);

} // namespace Interim

} // namespace wisp
