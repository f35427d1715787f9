/*
 * Joins a world, a mixer and a video decoder for tests that need sound or pictures, stepping world
 * and mixer together while an ear records what the mixer gives out.
 */
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/base/Resources.h"
#include "engine/core/Core.h"
#include "platform/desktop/video/FfmpegVideoDecoder.h"
#include "support/Ear.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace wisp {

/// A world whose resources are the fixtures, and which can be heard.
struct MediaWorld : testing::Test, Owner {
    MediaWorld() {
        world.AppServices().BindInstance(mixer);
        world.AppServices().BindInstance<IVideoDecoder>(decoder);
    }

    Object& Make(std::string_view components) {
        const std::string text = fmt::format(R"({{"name": "Media", "components": {{ {} }} }})", components);
        return world.AppServices().Instantiate(Node::Parse(text, "test"));
    }

    Heard Run(float seconds) {
        return ear.Listen(seconds, [this] {
            world.Step();
            mixer.Tick(world.Time().UnscaledDelta());
        });
    }

    // The order counts: the mixer takes the ear's address and the world takes the resources, so
    // what is used is built first and destroyed last.
    Ear ear;
    AudioMixer mixer{&ear};
    FfmpegVideoDecoder decoder;
    Resources resources{{FixtureFolder()}};
    World world{resources, 1};
};

} // namespace wisp
