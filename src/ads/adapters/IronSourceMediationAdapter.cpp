/*
 * Starts the ironSource mediation library and passes the application's pauses on to it. Start-up
 * sets the consent and child flags, subscribes to the end of initialisation and last calls Init
 * with the app id from the game data. The adapter counts as initialised only when the library
 * answers. The version holder and the test suite are thin wrappers over the library.
 */
#include "ads/adapters/IronSourceMediationAdapter.h"

#include "ads/AdsLog.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/ads/IMediatedAdsLibrary.h"
#include "framework/logging/IDebugService.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

void IronSourceMediationAdapter::Describe(Fields& fields) {
    AbstractMediationNetworkAdapter::Describe(fields);
    fields.Injected(_library).Injected(_dataHolder).Injected(_application);
}

void IronSourceMediationAdapter::OnActivate() {
    Listen(_application->OnPause, [this](bool paused) { _library->SetApplicationPaused(paused); });
}

void IronSourceMediationAdapter::InitInner() {
    AbstractMediationNetworkAdapter::InitInner();
    // The privacy flags go in ahead of Init so that the library and the networks under it start
    // with them in force.
    SetChildDirect();
    // Subscribed before Init, so that an answer given inside that call is not missed.
    _library->OnInitialized.Subscribe(this, &IronSourceMediationAdapter::SdkInitializationCompletedEvent);
    _library->ValidateIntegration();
    _library->SetMetaData("is_test_suite", "enable");
    _library->Init(_dataHolder->MediationData()->adaptersData.ironSourceAdapterData.appId,
                   {AdUnit::BANNER, AdUnit::INTERSTITIAL, AdUnit::REWARDED_VIDEO});
}

void IronSourceMediationAdapter::SetChildDirect() {
    _library->SetConsent(false);
    for (const char* key : {"is_deviceid_optout", "is_child_directed", "do_not_sell", "AdMob_TFCD",
                            "AdMob_TFUA", "InMobi_AgeRestricted", "Vungle_coppa", "UnityAds_coppa"})
        _library->SetMetaData(key, "true");
}

void IronSourceMediationAdapter::SdkInitializationCompletedEvent() {
    // One answer is enough, and a repeated event no longer reaches this handler.
    _library->OnInitialized.Unsubscribe(this);
    _initialized = true;
    _debugService->Log(AdsLogTag, "IronSourceMediation init success");
}

void IronSourceMediationAdapterVersionHolder::Describe(Fields& fields) {
    fields.Injected(_library);
}

std::string IronSourceMediationAdapterVersionHolder::Version() const {
    return _library->PluginVersion();
}

void AdsTestSuite::Describe(Fields& fields) {
    fields.Injected(_library);
}

void AdsTestSuite::Show() {
    _library->LaunchTestSuite();
}

} // namespace wisp
