#include "app/Game.h"

#include "engine/Engine.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"

namespace wisp {

void StartGame(Engine& engine, const std::function<void(Container&)>& rebind) {
    Container& container = engine.Services();
    if (rebind)
        rebind(container);
    container.Start();

    engine.GetWorld().LoadScene("Logo");
    engine.GetWorld().Settle();
}

} // namespace wisp
