#pragma once

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/Screen.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace wisp {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// A stage with one camera, whose view goes from -10 to 10 across and from -5 to 5 up, at 10 px to the unit.
class DrawnWorld : public testing::Test {
protected:
    DrawnWorld() {
        screen.Resize(200, 100);
        camera = Make(R"({"components": {"Camera": {"nativeSize": [15, 10]}}})").Get<Camera>();
    }

    Object& Make(std::string_view json) { return stage.Spawn(json); }
    void Run(float seconds) { stage.Wait(seconds); }
    const DrawList& Frame() { return stage.Get<RenderSystem>().BuildFrame(); }

    Stage stage;
    World& world = stage.GetWorld();
    Screen& screen = stage.Get<Screen>();
    Cameras& cameras = stage.Get<Cameras>();
    Camera* camera = nullptr;
};

} // namespace wisp
