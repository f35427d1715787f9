/*
 * Starts the AdMob library and keeps zones from loading until it has answered: InitInner passes a
 * completion callback, and that callback sets the flag which CheckInitialized reads. A separate
 * holder reports the library's version.
 */
#include "ads/adapters/AdMobAdapter.h"

#include "ads/AdsLog.h"
#include "engine/core/Core.h"
#include "engine/device/ads/IDirectAdsLibrary.h"
#include "framework/logging/IDebugService.h"

#include <fmt/format.h>
#include <stdexcept>

namespace wisp {

void AdMobAdapter::Describe(Fields& fields) {
    AbstractMediationNetworkAdapter::Describe(fields);
    fields.Injected(_library);
}

void AdMobAdapter::InitInner() {
    AbstractMediationNetworkAdapter::InitInner();
    // Both settings precede Initialize, so they are in place before any zone can request an ad.
    _library->SetRequestConfiguration({.childDirected = true, .underAgeOfConsent = true});
    _library->SetPauseAppBehindAds(true);
    _library->Initialize({this, &AdMobAdapter::SdkInitializationCompletedEvent});
}

void AdMobAdapter::SdkInitializationCompletedEvent(const std::string& status) {
    _initialized = true;
    _debugService->Log(AdsLogTag, fmt::format("AdMob initialized with status: {}", status));
}

bool AdMobAdapter::CheckZoneId(const Zone& zoneData, std::string_view zoneKind) const {
    if (zoneData.zoneId.empty())
        _debugService->Log(AdsLogTag, fmt::format("{} zone id IsNullOrEmpty", zoneKind), IDebugService::Red);
    return !zoneData.zoneId.empty();
}

void AdMobAdapterVersionHolder::Describe(Fields& fields) {
    fields.Injected(_library);
}

std::string AdMobAdapterVersionHolder::Version() const {
    const std::string plugin = _library->PluginVersion();
    if (plugin == "0.0.0")
        throw std::logic_error("Not implemented: supply the version of the AdMob plug-in");
    // Asked for once and kept, unless the answer is empty. A plug-in version 1.2.3 over a native
    // 4.5.6 gives "1.2.3(4.5.6)".
    if (_nativeLibraryVersion.empty())
        _nativeLibraryVersion = _library->NativeVersion();
    return fmt::format("{}({})", plugin, _nativeLibraryVersion);
}

} // namespace wisp
