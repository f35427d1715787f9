#pragma once

#include "autoplay/ScenePlayer.h"
#include "framework/ids/LevelId.h"

#include <functional>
#include <map>
#include <memory>

namespace wisp {

class Driver;

/// Plays the game from wherever it is, by handing each scene to that scene's player.
class GamePlayer {
public:
    /// Of game time.
    static constexpr double LongestStall = 180;

    explicit GamePlayer(Driver& driver);

    /// Loads an event's repair scene without going through its street.
    void Open(EventId event);
    /// Until so many more repairs are won. Throws a std::runtime_error when it gets nowhere.
    void Play(int wins, const std::function<void(EventId)>& onWon = {});
    /// Until so many more moves have got somewhere: to stop part of the way through a repair.
    void Move(int moves);

private:
    ScenePlayer::Turn TakeTurn();
    /// Takes turns until `done` says so, and throws when it gets nowhere for too long.
    void TakeTurnsUntil(const std::function<bool(const ScenePlayer::Turn&)>& done);

    Driver& _driver;
    std::map<LevelId, std::unique_ptr<ScenePlayer>> _players;
};

} // namespace wisp
