#include "city/gui/LocationGuiController.h"

#include "city/gui/LocationGuiSideSos.h"
#include "city/progress/ILocationService.h"
#include "city/street/LocationController.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"

namespace wisp {

WISP_COMPONENT(LocationGuiController);

void LocationGuiController::Describe(Fields& fields) {
    fields.Injected(_locationService).Injected(_sessionService).Injected(_locationController);
    fields.Required("cyclesPanelParent", _cyclesPanelParent)
        .Required("sideSosController", _sideSosController);
}

} // namespace wisp
