#pragma once

#include "engine/core/Component.h"

namespace wisp {

namespace PopupsInstaller {

/// Into the app's container.
void Install(Container& container, std::string popupCameraTemplate);

} // namespace PopupsInstaller

/// Lets its scene open popups.
class CommonPopupInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace wisp
