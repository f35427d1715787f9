/*
 * Gives the street's other code access to the progress panel and the side indicators. The
 * indicators come with the layout as a required field, while the panel is created on request.
 */
#pragma once

#include "engine/core/Component.h"

namespace wisp {

class ILocationService;
class ISessionService;
class LocationController;
class LocationGuiCyclesPanel;
class LocationGuiSideSosController;

/// The interface over the street: the progress display and the side indicators.
class LocationGuiController : public Component {
public:
    static constexpr std::string_view CyclesPanelLoadPathFormat = "GUI/Icons/Location/{0}/ProgressBar";

    void Describe(Fields& fields) override;

    // InstantiateProgressBar must have run, as nothing else fills this handle.
    LocationGuiCyclesPanel& CyclesPanel() const { return *_cyclesPanel; }
    LocationGuiSideSosController& SideSosController() const { return *_sideSosController; }

    // Reads the selected location when called, so the selection has to be made by then.
    void InstantiateProgressBar();
    void Refresh();

private:
    void OnActivate() override;

    ILocationService* _locationService = nullptr;
    ISessionService* _sessionService = nullptr;
    LocationController* _locationController = nullptr;
    Handle<Object> _cyclesPanelParent;
    Handle<LocationGuiSideSosController> _sideSosController;
    Handle<LocationGuiCyclesPanel> _cyclesPanel;
};

} // namespace wisp
