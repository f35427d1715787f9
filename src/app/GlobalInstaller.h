#pragma once

#include <string>

namespace wisp {

class Container;

/// Binds every service that lasts for the whole run. The order is fixed: services of equal priority start
/// and tick in it.
struct GlobalInstaller {
    /// Carries the load screen.
    std::string loadscreenTemplate = "GUI/LoadScreen";
    /// Carries the popup service and the camera that draws the popups.
    std::string popupCameraTemplate = "Popups/PopupCamera";
    /// The full-screen views of the maker's other apps.
    std::string crosspromoCanvasTemplate = "Crosspromo/Canvas";
    /// Empty for the panel's own.
    std::string debugPanelTemplate;

    void Install(Container& container) const;
};

} // namespace wisp
