#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace wisp {

/// The debug panel's bar of shortcuts. It is emptied at the start of each scene load.
class IDebugGameActions {
public:
    virtual ~IDebugGameActions() = default;

    virtual void Register(const Owner* owner, const std::string& name, Callback<> action) = 0;
    /// Removes the first button that this owner registered under this name.
    virtual void Unregister(const Owner* owner, const std::string& name) = 0;
};

/// What the game asks of the debug panel.
class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;

    virtual IDebugGameActions& GameActions() = 0;
    /// Opens or closes the panel, if it is switched on.
    virtual void SetState(bool state) = 0;
};

} // namespace wisp
