#pragma once

#include "framework/ids/EventId.h"

#include <optional>

namespace wisp {

/// Plays one scene as a child would: it may look at anything, but acts only through touches.
class ScenePlayer {
public:
    struct Turn {
        /// It has got somewhere, rather than only waited or tried.
        bool progressed = false;
        /// A repair that has just been won and celebrated.
        std::optional<EventId> won;
    };

    virtual ~ScenePlayer() = default;

    /// Makes one move, or waits a moment if there is none to make.
    virtual Turn TakeTurn() = 0;
};

} // namespace wisp
