#pragma once

#include "autoplay/ScenePlayer.h"

namespace wisp {

class Driver;

/// Sits through the logo and, as the grown-up would, accepts the terms.
class LogoPlayer : public ScenePlayer {
public:
    explicit LogoPlayer(Driver& driver) : _driver(driver) {}

    Turn TakeTurn() override;

private:
    Driver& _driver;
};

} // namespace wisp
