#pragma once

namespace wisp {

/// A view that gets the back key before anything else.
class IBackButtonListiner {
public:
    virtual ~IBackButtonListiner() = default;

    /// Whether it wants the key now.
    virtual bool ActivateForBackButton() const = 0;
    virtual void BackButtonClick() = 0;
};

} // namespace wisp
