#pragma once

#include "engine/base/Resources.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/Screen.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace wisp {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// A world with one camera, whose view goes from -10 to 10 across and from -5 to 5 up, at 10 px to the unit.
class DrawnWorld : public testing::Test {
protected:
    DrawnWorld() {
        screen.Resize(200, 100);
        world.AppServices().BindInstance(screen);
        world.AppServices().BindInstance(cameras);
        camera = Make(R"({"components": {"Camera": {"nativeSize": [15, 10]}}})").Get<Camera>();
    }

    Object& Make(std::string_view json) {
        return world.AppServices().Instantiate(Node::Parse(json, "test.json"));
    }

    void Run(float seconds) {
        for (long frames = std::lround(seconds * Clock::FramesPerSecond); frames > 0; --frames)
            world.Step();
    }

    const DrawList& Frame() { return renderSystem.BuildFrame(); }

    TempFolder folder;
    Resources resources{{folder.Path()}};
    Screen screen;
    Cameras cameras;
    World world{resources, 1};
    RenderSystem renderSystem{world, cameras};
    Camera* camera = nullptr;
};

} // namespace wisp
