/*
 * Makes each widget by instantiating its template and requiring the matching component on it.
 * Labels and separators come back with their text filled in, while buttons and dropdowns come back
 * bare and their callers must initialise them.
 */
#include "debug_panel/DebugFactory.h"

#include "debug_panel/widgets/DebugBaseDropDown.h"
#include "debug_panel/widgets/DebugLabels.h"
#include "engine/core/Core.h"

namespace wisp {

DebugLabel& DebugFactory::CreateLabel(std::string title, std::string text) const {
    auto& label = Instantiate("DebugPanel/Objects/Labels/DebugLabel").Require<DebugLabel>();
    label.SetTitle(std::move(title));
    label.SetText(std::move(text));
    return label;
}

DebugSeparatorLabel& DebugFactory::CreateSeparator(std::string title) const {
    auto& label = Instantiate("DebugPanel/Objects/Labels/DebugSeparatorLabel").Require<DebugSeparatorLabel>();
    label.SetTitle(std::move(title));
    return label;
}

DebugModuleButton& DebugFactory::CreateModuleButton() const {
    return Instantiate("DebugPanel/Objects/Buttons/DebugModuleButton").Require<DebugModuleButton>();
}

// Both the pages and the scene's row of shortcuts use this template, so a change to it shows in
// both.
DebugBaseButton& DebugFactory::CreateBaseButton() const {
    return Instantiate("DebugPanel/Objects/Buttons/DebugBaseButton").Require<DebugBaseButton>();
}

DebugBaseDropDown& DebugFactory::CreateBaseDropDown() const {
    return Instantiate("DebugPanel/Objects/Buttons/DebugBaseDropDown").Require<DebugBaseDropDown>();
}

} // namespace wisp
