/*
 * Plays across scenes by taking turns: each turn deals with an overlay, or goes to the player
 * registered for the current level, or just steps a frame. Play and Move differ only in what they
 * count, and both run on TakeTurnsUntil, which gives up after too long without progress. Open goes
 * straight to a repair and leaves the loading to the turns that follow.
 */
#include "autoplay/GamePlayer.h"

#include "autoplay/LogoPlayer.h"
#include "autoplay/MenuPlayers.h"
#include "autoplay/Overlays.h"
#include "autoplay/RepairPlayer.h"
#include "autoplay/StreetPlayer.h"
#include "drive/Driver.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "repair/scene/GameplayController.h"

#include <fmt/core.h>

namespace wisp {
namespace {

// Tries the locations in the order of the enum and returns the first that has a template for the
// event.
LocationId LocationOf(const World& world, EventId event) {
    for (const LocationId location : EnumValues<LocationId>())
        if (world.HasTemplate(GameplayController::EventPath(location, event)))
            return location;
    throw std::runtime_error(fmt::format("The event {} has no template", NameOf(event)));
}

} // namespace

GamePlayer::GamePlayer(Driver& driver) : _driver(driver) {
    _players[LevelId::MenuMain] = std::make_unique<MainMenuPlayer>(driver);
    _players[LevelId::MenuChoose] = std::make_unique<LocationChoicePlayer>(driver);
    _players[LevelId::Logo] = std::make_unique<LogoPlayer>(driver);
    _players[LevelId::Locations] = std::make_unique<StreetPlayer>(driver);
    _players[LevelId::Gameplay] = std::make_unique<RepairPlayer>(driver);
}

void GamePlayer::Open(EventId event) {
    const LocationId location = LocationOf(_driver.GetWorld(), event);
    LevelChanger& levels = _driver.Get<LevelChanger>();
    // A change of scene already under way has to end before the next is asked for.
    if (!_driver.WaitUntil([&] { return !levels.IsLoadingStarted(); }))
        throw std::runtime_error("The change of scene that is under way does not end");
    _driver.Get<ISessionService>().SetLocation(location);
    _driver.Get<ISessionService>().SetEvent(event);
    levels.StartLoadLevel(LevelId::Gameplay, false);
    _driver.Step();
}

ScenePlayer::Turn GamePlayer::TakeTurn() {
    // An overlay may cover any scene, so it comes first. Such a turn reports no progress, and so
    // counts towards a stall.
    if (DealWithOverlay(_driver))
        return {};
    const LevelChanger& levels = _driver.Get<LevelChanger>();
    // During loading, or in a level without a player, no scene player is called and the game only
    // runs on by a frame.
    if (const auto player = _players.find(levels.CurrentLevel());
        player != _players.end() && !levels.IsLoadingStarted())
        return player->second->TakeTurn();
    _driver.Step();
    return {};
}

void GamePlayer::Play(int wins, const std::function<void(EventId)>& onWon) {
    if (wins <= 0)
        return;
    // With wins at 2, the first win leaves 1 and play goes on; the second leaves 0 and ends it.
    TakeTurnsUntil([&](const ScenePlayer::Turn& turn) {
        if (turn.won) {
            --wins;
            if (onWon)
                onWon(*turn.won);
        }
        return wins <= 0;
    });
}

void GamePlayer::Move(int moves) {
    if (moves <= 0)
        return;
    // Only turns with progress count: from 2, a fruitless turn leaves 2, and two fruitful ones
    // reach 0.
    TakeTurnsUntil([&](const ScenePlayer::Turn& turn) { return (moves -= turn.progressed ? 1 : 0) <= 0; });
}

void GamePlayer::TakeTurnsUntil(const std::function<bool(const ScenePlayer::Turn&)>& done) {
    // By the wall clock, which also runs while the game is paused.
    const Clock& clock = _driver.GetWorld().Time();
    for (double lastProgress = clock.Wall();;) {
        const ScenePlayer::Turn turn = TakeTurn();
        if (done(turn))
            return;
        // A win resets the stall timer too, as the turn that reports it need not be marked as
        // progress. With the last progress at 100 s, the first fruitless turn that ends after 280
        // s throws.
        if (turn.progressed || turn.won)
            lastProgress = clock.Wall();
        else if (clock.Wall() - lastProgress > LongestStall)
            throw std::runtime_error(fmt::format("No progress for {} s in the scene {}", LongestStall,
                                                 _driver.GetWorld().SceneName()));
    }
}

} // namespace wisp
