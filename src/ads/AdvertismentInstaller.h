#pragma once

#include "ads/AdvertismentController.h"
#include "ads/consent/IAskForConsent.h"
#include "engine/core/Container.h"

namespace wisp {

void InstallAdRules(Container& container);
void InstallAdDummies(Container& container);

/// Binds the ad layer, with the facade T and the consent window's rule A. The dummies take the place of the
/// mediation and of the monetisation type.
template <class T, class A>
struct AdvertismentInstaller {
    static void Install(Container& container, bool isDummies) {
        container.Bind<T>().template As<AdvertismentController, IAdvertismentController>();
        container.Bind<A>().template As<IAskForConsent>();
        InstallAdRules(container);
        if (isDummies)
            InstallAdDummies(container);
    }
};

} // namespace wisp
