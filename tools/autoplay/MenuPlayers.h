#pragma once

#include "autoplay/ScenePlayer.h"

namespace wisp {

class Driver;

// Neither ever reports progress: a run that only goes in and out of the menus is stuck.

class MainMenuPlayer : public ScenePlayer {
public:
    explicit MainMenuPlayer(Driver& driver) : _driver(driver) {}

    Turn TakeTurn() override;

private:
    Driver& _driver;
};

/// Enters the location whose page shows, or swipes back towards the first if that one has no street.
class LocationChoicePlayer : public ScenePlayer {
public:
    explicit LocationChoicePlayer(Driver& driver) : _driver(driver) {}

    Turn TakeTurn() override;

private:
    Driver& _driver;
};

} // namespace wisp
