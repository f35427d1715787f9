/*
 * Subscribes to the outcome of one kind of ad and then asks for it, in that order so that an
 * answer given inside Show is heard.
 */
#include "ads/AdShowingHandler.h"

#include "framework/neighbours/IAdBehavior.h"

namespace wisp {

AdShowingHandler::AdShowingHandler(IAdBehavior& adBehavior, AdType adType, const std::string& tag,
                                   Callback<> onFailure) {
    adBehavior.OnShowed.Subscribe(this, [this, adType](const std::string&, AdType shown, const std::string&) {
        if (shown == adType)
            EndLife();
    });
    adBehavior.OnFailedShowed.Subscribe(this, [this, adType, onFailure](const std::string&, AdType failed) {
        if (failed != adType)
            return;
        // Ends first, so that a second failure can't call back.
        EndLife();
        onFailure();
    });
    adBehavior.Show(adType, tag);
}

} // namespace wisp
