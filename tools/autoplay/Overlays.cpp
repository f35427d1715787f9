/*
 * Looks for overlays in a fixed order and deals with the first it finds, so one call handles one
 * overlay at most. After that it waits a moment, whether or not anything was tapped, and returns
 * true. A caller therefore calls it again each turn until it returns false, and only then plays
 * the scene beneath.
 */
#include "autoplay/Overlays.h"

#include "debug_panel/PanelView.h"
#include "debug_panel/widgets/DebugButtons.h"
#include "drive/Driver.h"
#include "engine/input/UIItem.h"
#include "framework/neighbours/IVelmoraScreens.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"
#include "kova/crosspromo/views/CrosspromoVideoViews.h"
#include "platform/standins/WindowDialog.h"
#include "platform/standins/ads/TestAdCard.h"

namespace wisp {
namespace {

constexpr float MomentSeconds = 0.25f;

void TapIfThere(Driver& driver, std::string_view name, Layer layer) {
    // Both name and layer must match, so that a like-named item of another layer is left alone. If
    // nothing matches, nothing is tapped and a later call can try again.
    for (const Driver::Touchable& touchable : driver.Touchables())
        if (touchable.item->Name() == name && touchable.item->GetObject().GetLayer() == layer)
            return driver.Tap(touchable.point);
}

} // namespace

bool DealWithOverlay(Driver& driver) {
    if (driver.Find<WindowDialog>()->IsShown()) {
        TapIfThere(driver, "Outside", Layer::System);
    } else if (const auto* panel = driver.Find<PanelView>(); panel && panel->window->IsActive()) {
        // An open list of options covers the button, and closes at the same tap.
        driver.Tap(driver.PixelOf(panel->closeButton->GetObject()));
    } else if (const auto& card = driver.Get<TestAdCard>(); card.IsShown()) {
        // While a reward is pending the card is left alone, and the wait below lets its time run.
        if (!card.IsRewardPending())
            TapIfThere(driver, "CloseAd", Layer::System);
    } else if (driver.Get<CrosspromoAdsViewController>().ActivateForBackButton()) {
        // A rewarded video ends by itself.
        if (!driver.Find<CrosspromoRewardedVideoView>())
            TapIfThere(driver, "Close", Layer::Promotion);
    } else if (driver.Get<IVelmoraScreens>().IsAnyScreenOpened()) {
        TapIfThere(driver, "Back", Layer::Screens);
    } else {
        return false;
    }
    // Time has to pass even without a tap, or an ad that is being watched would never get on.
    driver.Wait(MomentSeconds);
    return true;
}

} // namespace wisp
