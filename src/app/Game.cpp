#include "app/Game.h"

#include "app/GlobalInstaller.h"
#include "engine/Engine.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "platform/standins/StandInsInstaller.h"

namespace wisp {

void StartGame(Engine& engine, const std::function<void(Container&)>& rebind) {
    Container& container = engine.Services();
    StandInsInstaller::Install(container);
    GlobalInstaller::Install(container);
    if (rebind)
        rebind(container);
    container.Start();

    engine.GetWorld().LoadScene("Logo");
    engine.GetWorld().Settle();
}

} // namespace wisp
