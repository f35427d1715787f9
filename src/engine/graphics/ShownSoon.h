#pragma once

namespace wisp {

/// A component that gets ready while what it sits in is still inactive but about to be shown
/// (`RenderSystem::ShowSoon`), so that the renderers there can do ahead what their first drawing would.
class ShownSoon {
public:
    /// Once, when its object or an ancestor is first named to show soon. The component may not have been
    /// created yet, and must leave the game as it would otherwise be once the object activates.
    virtual void OnShownSoon() = 0;

protected:
    ~ShownSoon() = default;
};

} // namespace wisp
