#pragma once

namespace wisp {

/// An icon in a scene that promotes another of the maker's apps.
class ICrosspromoIconButton {
public:
    virtual ~ICrosspromoIconButton() = default;

    /// Shows the icon if it is ready, and answers whether it did.
    virtual bool CheckForShow() = 0;
    virtual void Hide() = 0;
};

} // namespace wisp
