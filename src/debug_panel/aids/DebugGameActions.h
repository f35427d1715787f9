/*
 * Declares the row of shortcuts that scene code fills through IDebugGameActions. Init must run
 * once, as it subscribes to the level changer that empties the row.
 */
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "framework/neighbours/IDebugPanel.h"

#include <vector>

namespace wisp {

class DebugBaseButton;
class DebugFactory;
class LevelChanger;

/// A row of the present scene's shortcuts, which runs rightwards from its object.
class DebugGameActions : public Component, public IDebugGameActions {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Register(const Owner* owner, const std::string& name, Callback<> action) override;
    void Unregister(const Owner* owner, const std::string& name) override;

private:
    struct GameAction {
        // Only compared, to tell apart equal names from different owners.
        const Owner* owner;
        std::string name;
        Handle<DebugBaseButton> button;
    };

    // The iterator is invalid afterwards, as the entry is erased.
    void Remove(std::vector<GameAction>::iterator action);
    void Arrange();

    LevelChanger* _levelChanger = nullptr;
    DebugFactory* _debugFactory = nullptr;
    // Its width is also the step between neighbouring buttons.
    Vec2 _buttonSize;
    std::vector<GameAction> _buttons;
};

} // namespace wisp
