#pragma once

#include "engine/input/Input.h"

namespace wisp {

/// The game's lock on touch input. It counts owners, not calls, and a block ends with its owner.
class InputBlockManager {
public:
    explicit InputBlockManager(Input* input) : _input(*input) {}

    bool IsInputEnabled() const { return _input.IsEnabled(); }
    void SetInputState(const Owner* owner, bool state) {
        if (state)
            _input.Unblock(*owner);
        else
            _input.Block(*owner);
    }

private:
    Input& _input;
};

} // namespace wisp
