/*
 * Once the library is ready, subscribes to its links and passes each one on through
 * OnDynamicLinkReceived, except for empty ones.
 */
#include "services/analytics/backends/FirebaseDynamicLinksService.h"

#include "engine/device/IAnalyticsLibrary.h"

namespace wisp {

void FirebaseDynamicLinksService::Initialize() {
    AbstractFirebaseAppService::Initialize();
    CheckAction([this](IAnalyticsLibrary& library) {
        library.OnLinkReceived.Subscribe(this, [this](const std::string& link) {
            if (!link.empty())
                OnDynamicLinkReceived(link);
        });
    });
}

} // namespace wisp
