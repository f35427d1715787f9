#pragma once

#include "framework/ids/LocationId.h"

namespace wisp {

class Driver;

/// Makes the next move in the Locations scene as a child would, by touches alone: a popup's button, a poster,
/// the phone, a bubble, or the way to one. With nothing to do yet, it lets a moment pass.
void PlayStreetMove(Driver& driver);

/// Loads a street without going through the menus.
void VisitStreet(Driver& driver, LocationId locationId);

} // namespace wisp
