/*
 * Binds the basic services: files, dialogs, log, consent, device data, text input and pictures.
 * Those with As are asked for by an interface, the others by their own class, as StartGame does
 * with GraphicPlatformController. The function only fills the container; the services start later,
 * when StartGame calls Start.
 */
#include "app/CommonSubmoduleInstaller.h"

#include "ads/consent/UMPController.h"
#include "app/CommonBindExecutionOrder.h"
#include "engine/core/Container.h"
#include "engine/device/Application.h"
#include "engine/storage/FileWriter.h"
#include "framework/core/FileManager.h"
#include "framework/device/AppInfo.h"
#include "framework/device/AppTimeCounterService.h"
#include "framework/device/DeviceInfo.h"
#include "framework/device/FpsController.h"
#include "framework/device/graphics/GraphicPlatformController.h"
#include "framework/device/graphics/PlatformsAtlasesHolder.h"
#include "framework/device/vibration/VibrationController.h"
#include "framework/logging/DebugService.h"
#include "framework/ui/dialogs/SystemDialogService.h"
#include "framework/ui/text_input/TextInputs.h"
#include "framework/util/ThreadHelper.h"
#include "services/credits/AuthorsListHolder.h"
#include "services/maker/VelmoraScreens.h"

namespace wisp {

void CommonSubmoduleInstaller::Install(Container& container) {
    // Resolves its arguments on the spot, so Application, Resources and FileWriter have to be
    // available in the container before this function runs. FileManager receives the addresses of
    // the last two.
    container.Bind<FileManager>(container.Resolve<Application>().DataFolder(),
                                &container.Resolve<Resources>(), &container.Resolve<FileWriter>());

    // Dialogs
    container.Bind<AndroidSystemDialogService>().As<ISystemDialogService>();

    // The log
    container.Bind<DebugService>().As<IDebugService>();

    // Consent
    UMPInstaller::Install(container);

    // Credits
    container.Bind<AuthorsListHolder>();

    // The device
    container.Bind<FpsController>();
    container.Bind<AppInfo>();
    container.Bind<DeviceInfo>();
    container.Bind<VibrationController>();

    // The maker's screens
    container.Bind<VelmoraScreens>().As<IVelmoraScreens>().FromTemplate("VelmoraScreens");

    // The usage timer
    container.Bind<AppTimeCounterService>();

    // Text input
    container.Bind<MobileTextInput>().As<ITextInput>();

    // Pictures
    container.Bind<GraphicPlatformController>();
    container.Bind<PlatformsAtlasesHolder>().Eager();

    container.Bind<ThreadHelper>();
    // Of the types that get a priority in this call, only DebugService is bound directly in this
    // function. The priorities are set by type, so they can be given ahead of the bindings.
    CommonBindExecutionOrder().BindExecutionOrder(container);
}

} // namespace wisp
