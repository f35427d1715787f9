/*
 * Passes a press of the button to the ads service as back button ads, and loads no level itself.
 */
#include "repair/scene/EndGameButton.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IAdsServices.h"

namespace wisp {

WISP_COMPONENT(EndGameButton);

void EndGameButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_adsServices);
}

void EndGameButton::ButtonAction() {
    _adsServices->ShowBackButtonAds();
}

} // namespace wisp
