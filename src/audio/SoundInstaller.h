/*
 * Declares the one call that binds the sound services.
 */
#pragma once

namespace wisp {

class Container;

struct SoundInstaller {
    static void Install(Container& container);
};

} // namespace wisp
