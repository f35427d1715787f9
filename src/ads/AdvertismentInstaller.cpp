/*
 * Fills the container with the ad rules, and on request with dummies; the installer template in
 * the header calls both after binding the facade and the consent rule.
 */
#include "ads/AdvertismentInstaller.h"

#include "ads/DummyAdBehavior.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "ads/rules/AdvertismentShowWithCooldown.h"
#include "ads/rules/AdvertismentSoundSwitcher.h"
#include "framework/neighbours/AdvertismentSettings.h"
#include "kova/monetization/MonetizationController.h"

namespace wisp {

void InstallAdRules(Container& container) {
    container.Bind<AdvertismentBannerController>().As<IAdvertismentBannerController>();
    container.Bind<AdvertismentBannerPause>().As<IBannerPause>();
    container.Bind<AdvertismentSoundSwitcher>();
    if (AdvertismentSettings::ShowInterstitialWithCooldown)
        container.Bind<AdvertismentShowWithCooldown>();
}

// With the dummy bound, AdvertismentController finds a behaviour and still counts as initialized,
// though the dummy never offers an ad.
void InstallAdDummies(Container& container) {
    container.Bind<DummyAdBehavior>().As<IAdBehavior>();
    container.Bind<DummyMonetizationController>().As<IMonetizationController>();
}

} // namespace wisp
