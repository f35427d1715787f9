/*
 * Ties a component to the controller's language event and leaves what is shown to the derived
 * Refresh.
 */
#include "localisation/components/AbstractLocalizedObjects.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"

namespace wisp {

void AbstractLocalizedObjects::Describe(Fields& fields) {
    fields.Injected(_localizationController);
}

void AbstractLocalizedObjects::OnActivate() {
    Listen(_localizationController->OnLocalizationChange, &AbstractLocalizedObjects::Refresh);
    // A change made while the component was inactive went unheard, so it catches up here.
    Refresh(_localizationController->CurrentLanguageCode());
}

} // namespace wisp
