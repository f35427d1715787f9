/*
 * Binds the popup services at two levels: `Install` puts the input blocker and an eagerly created
 * manager into the container it is given, while the scene installer binds a factory and sets its
 * priority to -25.
 */
#include "framework/ui/popups/PopupsInstaller.h"

#include "engine/core/Core.h"
#include "framework/ui/InputBlockManager.h"
#include "framework/ui/popups/PopupFactory.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr int PopupFactoryPriority = -25;

} // namespace

WISP_COMPONENT(CommonPopupInstaller);

void PopupsInstaller::Install(Container& container, std::string popupCameraTemplate) {
    container.Bind<InputBlockManager>(&container.Resolve<Input>());
    container.Bind<PopupManager>().FromTemplate(std::move(popupCameraTemplate)).Eager();
}

void CommonPopupInstaller::InstallBindings(Container& container) {
    container.Bind<PopupFactory>();
    container.SetPriority<PopupFactory>(PopupFactoryPriority);
}

} // namespace wisp
