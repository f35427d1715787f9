/*
 * Registers the mediation services with the container, most of them also under the interface
 * through which other code asks for them.
 */
#include "ads/mediation/MediationInstaller.h"

#include "ads/adapters/IronSourceMediationAdapter.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/INativeAdsService.h"
#include "ads/mediation/MediationAdBehavior.h"
#include "ads/mediation/MediationChecks.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationFactory.h"
#include "ads/mediation/MediationManualLoader.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "engine/core/Container.h"

namespace wisp {

void MediationInstaller::Install(Container& container) {
    container.Bind<MediationTestSuiteController>().As<IMediationTestSuiteController>();
    container.Bind<AdsSettings>().As<IAdsSettings>();
    container.Bind<MediationController>();
    // MediationController injects the factory by its class, so the class must stay bound along
    // with the interface.
    container.Bind<MediationFactory>().As<IAdvertismentVersionHolder>();
    container.Bind<MediationAdBehavior>().As<IAdBehavior>().Eager();
    container.Bind<MediationManualLoader>();
    container.Bind<IosAdsService>().As<INativeAdsService>();
    container.Bind<AdsTestSuite>().As<IAdsTestSuite>();
    // The factory injects this checker only if it is bound. Without this line it would stop
    // filtering networks by mediation mode.
    container.Bind<VuveMediationModeChecker>().As<IMediationModeChecker>();
}

} // namespace wisp
