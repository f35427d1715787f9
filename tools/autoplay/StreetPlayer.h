#pragma once

#include "autoplay/ScenePlayer.h"
#include "city/progress/UserData.h"

#include <tuple>

namespace wisp {

class Component;
class Driver;

/// False when no finger can reach it now.
bool TryTap(Driver& driver, const Component& button);
/// Any button will do, but the popup's own comes before its cross.
void AnswerPopup(Driver& driver);

/// Makes the next move in the Locations scene as a child would, by touches alone: a popup's button, a poster,
/// the phone, a bubble, or the way to one. With nothing to do yet, it lets a moment pass.
void PlayStreetMove(Driver& driver);

/// Plays a street. It gets somewhere when the saved progress does, so going in and out is no progress.
class StreetPlayer : public ScenePlayer {
public:
    explicit StreetPlayer(Driver& driver) : _driver(driver) {}

    Turn TakeTurn() override;

private:
    /// The street, its super event, the size of its cycle, and the count at the last move.
    using Standing = std::tuple<LocationId, SuperEventState, size_t, int>;

    Driver& _driver;
    Standing _standing;
};

/// Loads a street without going through the menus.
void VisitStreet(Driver& driver, LocationId locationId);

} // namespace wisp
