/*
 * Gives six services priorities of their own, so that their turn to start and tick does not hang
 * on the order of binding.
 */
#include "app/CommonBindExecutionOrder.h"

#include "engine/core/Container.h"

namespace wisp {

class AdvertismentBannerController;
class DebugPanel;
class DebugService;
class PopupManager;
class SavesService;
class SessionService;

void CommonBindExecutionOrder::BindExecutionOrder(Container& container) const {
    // Kept distinct from the session's value, since a tie would fall back to the binding order.
    container.SetPriority<SavesService>(-101);
    container.SetPriority<SessionService>(-100);
    container.SetPriority<AdvertismentBannerController>(-40);
    container.SetPriority<PopupManager>(-30);
    container.SetPriority<DebugService>(-21);
    container.SetPriority<DebugPanel>(-20);
}

} // namespace wisp
