/*
 * Binds the flavour's content service to IContentService, so its users need not know the flavour.
 */
#include "kova/monetization/ContentServiceInstaller.h"

#include "engine/core/Container.h"
#include "kova/monetization/ContentServices.h"

namespace wisp {

BuildType ContentServiceInstaller::BuiltFlavour() {
    // The macro must expand to the bare name of a BuildType value.
    return BuildType::WISP_FLAVOUR;
}

void ContentServiceInstaller::InstallBindings(Container& container, BuildType flavour) {
    // A new flavour needs its own case, or nothing is bound for it.
    switch (flavour) {
    case BuildType::Freemium:
        container.Bind<FreemiumContentService>().As<IContentService>().Eager();
        break;
    case BuildType::Premium:
        container.Bind<PremiumContentService>().As<IContentService>().Eager();
        break;
    case BuildType::AdsOnly:
        container.Bind<AdsOnlyContentService>().As<IContentService>().Eager();
        break;
    }
}

} // namespace wisp
