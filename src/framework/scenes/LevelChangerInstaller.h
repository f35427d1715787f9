#pragma once

#include "engine/core/Container.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/scenes/LoadscreenManager.h"

namespace wisp::LevelChangerInstaller {

/// The template chooses the class of the load screen. Without one, scenes change in plain sight.
inline void Install(Container& container, std::string loadscreenTemplate) {
    // Eager, so that it hears of the first scene too.
    container.Bind<LevelChanger>().Eager();
    if (!loadscreenTemplate.empty())
        container.Bind<LoadscreenManager>().FromTemplate(std::move(loadscreenTemplate)).Eager();
}

} // namespace wisp::LevelChangerInstaller
