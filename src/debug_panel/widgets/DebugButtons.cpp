/*
 * Turns clicks on a touchable object into calls of the virtual Click, and keeps the object's name
 * in step with its caption. A plain button runs a stored callback; a page button asks the panel's
 * module view to show its page and follows that page's show and hide events for its highlight.
 */
#include "debug_panel/widgets/DebugButtons.h"

#include "debug_panel/AbstractDebugModule.h"
#include "debug_panel/DebugModuleView.h"
#include "debug_panel/DebugPanel.h"
#include "engine/core/Core.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"

namespace wisp {

WISP_COMPONENT(DebugBaseButton);
WISP_COMPONENT(DebugModuleButton);

void AbstractDebugButton::OnActivate() {
    Listen(GetObject().Require<UIItem>().OnClick, &AbstractDebugButton::Click);
}

void AbstractDebugButton::SetLabel(const std::string& text) {
    // A name given by Rename wins over the caption.
    GetObject().SetName(_name.empty() ? text : _name);
    if (_label)
        _label->SetText(text);
}

void AbstractDebugButton::Rename(std::string name) {
    _name = std::move(name);
    GetObject().SetName(_name);
}

void AbstractDebugButton::SetHighlighted(bool highlighted) {
    // Needs an image, whereas SetLabel copes without a label.
    _image->SetColor(highlighted ? ActiveColor : InactiveColor);
}

void DebugBaseButton::Init(const std::string& text, Callback<> action) {
    SetLabel(text);
    _action = std::move(action);
}

void DebugModuleButton::Describe(Fields& fields) {
    AbstractDebugButton::Describe(fields);
    fields.Injected(_debugPanel);
}

void DebugModuleButton::Init(AbstractDebugModule& module) {
    _debugModule = &module;
    module.OnShow.Subscribe(this, [this] { SetHighlighted(true); });
    module.OnHide.Subscribe(this, [this] { SetHighlighted(false); });
    // A page may be called as one of the scenes or popups that others offer.
    Rename(module.ModuleName() + " page");
    // Comes after Rename, so the object keeps the name ending in " page" while the label shows the
    // bare module name.
    SetLabel(module.ModuleName());
}

void DebugModuleButton::Click() {
    _debugPanel->ModuleView().Show(*_debugModule);
}

} // namespace wisp
