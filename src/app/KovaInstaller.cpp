/*
 * Registers the remote-data services with the container, then hands the same container to the
 * mediation, cross-promotion, monetization and team-holder installers. The template string goes
 * only to the cross-promotion installer. The execution order is set last, once KovaController has
 * been bound.
 */
#include "app/KovaInstaller.h"

#include "ads/mediation/MediationInstaller.h"
#include "engine/core/Container.h"
#include "kova/KovaController.h"
#include "kova/YoutubeController.h"
#include "kova/crosspromo/CrosspromoInstaller.h"
#include "kova/loading/AssetBundleStore.h"
#include "kova/loading/KovaLoadersFactory.h"
#include "kova/monetization/MonetizationController.h"
#include "services/maker/KovaVelmoraTeamHolder.h"

namespace wisp {

void KovaInstaller::Install(Container& container, const std::string& crosspromoCanvasTemplate) {
    // Remote data
    container.Bind<KovaDataHolder>();
    container.Bind<KovaWebLoader>();
    container.Bind<AssetBundleStore>();
    container.Bind<KovaLoadersFactory>();
    container.Bind<KovaController>();

    // Mediation
    MediationInstaller::Install(container);

    // Cross-promotion
    CrosspromoInstaller::Install(container, crosspromoCanvasTemplate);

    // The video channel
    container.Bind<YoutubeController>();

    MonetizationInstaller::InstallBindings(container);
    VelmoraTeamHolderInstaller::Install<KovaVelmoraTeamHolder>(container);
    KovaBindExecutionOrder().BindExecutionOrder(container);
}

void KovaBindExecutionOrder::BindExecutionOrder(Container& container) const {
    // KovaController is the only type given an explicit priority here; the other bindings made
    // above keep whatever order the container gives them.
    container.SetPriority<KovaController>(10);
}

} // namespace wisp
