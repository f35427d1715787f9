#pragma once

namespace wisp {

class Driver;

/// Plays like a toddler: random taps, drags, second fingers, back keys and pauses. It never lets the app
/// quit, and leaves it running with no finger down.
void PlayLikeAToddler(Driver& driver, float seconds);

} // namespace wisp
