/*
 * Binds the cross-promotion services to the container, some of them under an interface as well.
 */
#include "kova/crosspromo/CrosspromoInstaller.h"

#include "engine/core/Container.h"
#include "framework/scenes/back/BackButtonController.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"
#include "kova/crosspromo/gate/KovaParentalControl.h"
#include "kova/crosspromo/gift/BigIconController.h"

namespace wisp {

void CrosspromoInstaller::Install(Container& container, std::string canvasTemplate) {
    container.Bind<CrosspromoController>();
    container.Bind<CrosspromoLoadManager>();
    // The canvas controller is made from the given template and is also registered as a back
    // button listener under its own view id.
    container.Bind<CrosspromoAdsViewController>()
        .FromTemplate(std::move(canvasTemplate))
        .As<IBackButtonListiner>(BackButtonController::CrosspromoAdViewId);
    container.Bind<BigIconController>().As<IBigIconController>();
    // Bound under the name of its mode, the key by which this show mode is looked up.
    container.Bind<KovaParentalControl>().As<IParentalControlShowMode>(
        std::string(NameOf(ParentalControlShowMode::Kova)));
}

} // namespace wisp
