#pragma once

#include "framework/ids/LevelId.h"
#include "support/TestGame.h"

namespace wisp {

/// The game with empty scenes, so that a test of the framework does not depend on what the real ones hold.
/// It starts in the logo scene and stays there.
class BareGame : public TestGame {
public:
    BareGame() {
        for (const LevelId level : EnumValues<LevelId>())
            WriteScene(level, R"({ "template": "Scenes/Shared/Base" })");
    }

    void WriteScene(LevelId level, std::string_view tree) {
        WriteResource("Scenes/" + std::string(NameOf(level)) + ".json", tree);
    }
};

} // namespace wisp
