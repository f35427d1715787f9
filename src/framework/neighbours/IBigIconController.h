#pragma once

#include "engine/base/Callback.h"

namespace wisp {

/// The gift that promotes another of the maker's apps after a repair game.
class IBigIconController {
public:
    virtual ~IBigIconController() = default;

    virtual void SetAvailable(bool state) = 0;
    /// False, and no callback, when it is not ready to show.
    virtual bool TryToShow(Callback<> hideCallback) = 0;
};

} // namespace wisp
