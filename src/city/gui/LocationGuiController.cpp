/*
 * Loads the progress panel of the selected location and passes that location's data on to it.
 * InstantiateProgressBar has to run before the first Refresh, which also follows each
 * OnCompleteCircle while this component listens.
 */
#include "city/gui/LocationGuiController.h"

#include "city/gui/LocationGuiSideSos.h"
#include "city/moves/LocationGuiCyclesPanel.h"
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

void LocationGuiController::OnActivate() {
    Listen(_locationService->OnCompleteCircle, &LocationGuiController::Refresh);
}

void LocationGuiController::InstantiateProgressBar() {
    // The location's name fills the {0} of the path, so each selectable location needs a
    // ProgressBar in a folder of that name.
    const auto path = fmt::format(CyclesPanelLoadPathFormat, NameOf(_sessionService->SelectedLocation()));
    _cyclesPanel = &Instantiate(path, _cyclesPanelParent).Require<LocationGuiCyclesPanel>();
}

void LocationGuiController::Refresh() {
    _cyclesPanel->Refresh(*_locationService->GetLocationData(_sessionService->SelectedLocation()),
                          _locationController->ReturnFromEvent());
}

} // namespace wisp
