#pragma once

namespace wisp {

/// What the back key asks of the maker's information screens.
class IVelmoraScreens {
public:
    virtual ~IVelmoraScreens() = default;

    virtual bool IsAnyScreenOpened() const = 0;
    virtual void CloseLastScreen() = 0;
};

} // namespace wisp
