#pragma once

#include "support/TestGame.h"

namespace wisp {

/// Leaves the logo for a scene that has only what every scene has, and waits for the analytics library.
inline void EnterEmptyScene(TestGame& game) {
    game.WriteResource("Scenes/Empty.json", R"({"template": "Scenes/Shared/Base"})");
    game->GetWorld().LoadScene("Empty");
    game->Wait(0.2f);
}

} // namespace wisp
