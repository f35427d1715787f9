#include "app/Game.h"

#include "app/GlobalInstaller.h"
#include "engine/Engine.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "framework/device/graphics/GraphicPlatformController.h"
#include "platform/standins/StandInsInstaller.h"

namespace wisp {

void StartGame(Engine& engine, const std::function<void(Container&)>& rebind) {
    Container& container = engine.Services();
    StandInsInstaller::Install(container);
    GlobalInstaller().Install(container);
    if (rebind)
        rebind(container);
    // The load screen and the dialogs are made before any service starts.
    container.Resolve<GraphicPlatformController>().ChooseSet();
    container.Start();

    engine.GetWorld().LoadScene("Logo");
    engine.GetWorld().Settle();
}

} // namespace wisp
