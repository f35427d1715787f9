#pragma once

#include "debug_panel/widgets/DebugWidget.h"
#include "engine/base/Callback.h"

#include <string>

namespace wisp {

class AbstractDebugModule;
class DebugPanel;

class AbstractDebugButton : public DebugWidget {
public:
    static constexpr Color ActiveColor{0.85f, 1, 0.66f, 1};
    static constexpr Color InactiveColor{1, 1, 1, 1};

    /// Also names the object, so that a script can tap a button by what it says, unless it has a name of
    /// its own.
    void SetLabel(const std::string& text);
    /// For a button whose caption another touchable of the panel may share: it keeps this name whatever it
    /// says.
    void Rename(std::string name);
    void SetHighlighted(bool highlighted);
    virtual void Click() = 0;

private:
    void OnActivate() override;

    std::string _name;
};

class DebugBaseButton : public AbstractDebugButton {
public:
    void Init(const std::string& text, Callback<> action);
    void Click() override { _action(); }

private:
    Callback<> _action;
};

/// Opens a page, and is lit while that page shows.
class DebugModuleButton : public AbstractDebugButton {
public:
    void Describe(Fields& fields) override;

    void Init(AbstractDebugModule& module);
    void Click() override;

private:
    DebugPanel* _debugPanel = nullptr;
    Handle<AbstractDebugModule> _debugModule;
};

} // namespace wisp
