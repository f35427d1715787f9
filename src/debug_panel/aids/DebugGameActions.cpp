/*
 * Keeps a row of shortcut buttons for the present scene. Registering adds a button at the end,
 * removing one closes the gap, and the start of a level load clears the row.
 */
#include "debug_panel/aids/DebugGameActions.h"

#include "debug_panel/DebugFactory.h"
#include "debug_panel/widgets/DebugButtons.h"
#include "engine/core/Core.h"
#include "framework/scenes/LevelChanger.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(DebugGameActions);

void DebugGameActions::Describe(Fields& fields) {
    fields.Injected(_levelChanger).Injected(_debugFactory).Required("buttonSize", _buttonSize);
}

void DebugGameActions::Init() {
    _levelChanger->OnStartLoad.Subscribe(this, [this] {
        // Remove erases from the vector and invalidates its iterators, so each round starts again
        // from the front.
        while (!_buttons.empty())
            Remove(_buttons.begin());
    });
}

void DebugGameActions::Register(const Owner* owner, const std::string& name, Callback<> action) {
    DebugBaseButton& button = _debugFactory->CreateBaseButton();
    button.GetObject().SetParent(&GetObject());
    button.SetSize(_buttonSize);
    button.Init(name, std::move(action));
    _buttons.push_back({owner, name, &button});
    Arrange();
}

void DebugGameActions::Unregister(const Owner* owner, const std::string& name) {
    // Owner and name must both match, and only the first match goes; a pair registered twice needs
    // two calls.
    const auto found = std::ranges::find_if(
        _buttons, [&](const GameAction& action) { return action.owner == owner && action.name == name; });
    if (found != _buttons.end())
        Remove(found);
}

void DebugGameActions::Remove(std::vector<GameAction>::iterator action) {
    if (action->button)
        action->button->GetObject().Destroy();
    _buttons.erase(action);
    Arrange();
}

void DebugGameActions::Arrange() {
    // Entries whose button is gone take no cell: with a width of 100, the living ones stand at 0,
    // 100 and 200.
    for (float cell = 0; const GameAction& action : _buttons)
        if (action.button)
            action.button->GetTransform().SetLocalX(cell++ * _buttonSize.x);
    GetObject().SetActive(!_buttons.empty());
}

} // namespace wisp
