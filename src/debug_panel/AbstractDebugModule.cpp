/*
 * Gives a debug page its life cycle and its widget helpers. Init finds or clones a container, lets
 * the derived page fill it through InitInner, and hides it; after that DebugModuleView calls Show
 * and Hide. The Create helpers take a widget from the factory, set it up and append it to the
 * page. Buttons with a caption getter are also remembered, so that their text can follow the state
 * it describes.
 */
#include "debug_panel/AbstractDebugModule.h"

#include "debug_panel/DebugFactory.h"
#include "debug_panel/DebugModuleView.h"
#include "debug_panel/DebugPanel.h"
#include "debug_panel/widgets/ScrollRectBuilder.h"
#include "engine/core/Core.h"

namespace wisp {

void AbstractDebugModule::Describe(Fields& fields) {
    fields.Injected(_debugPanel).Injected(_debugFactory);
}

void AbstractDebugModule::Init() {
    // A page that overrides Parent with a fixed area skips the clone; the others get their own
    // copy of the layout's template.
    if (!Parent()) {
        _parent = &_debugPanel->CurrentPanelView().moduleTemplate->Clone(&Builder().Content());
        _parent->SetName(ModuleName() + "Parent");
    }
    InitInner();
    // Listeners that InitInner adds to OnHide are called here once, before the page has ever been
    // shown.
    Hide();
}

void AbstractDebugModule::Show() {
    RefreshCaptions();
    Parent()->SetActive(true);
    OnShow();
}

void AbstractDebugModule::Hide() {
    Parent()->SetActive(false);
    OnHide();
}

// The view sets its current page before calling Show and clears it before calling Hide, so this is
// true for OnShow listeners and already false for OnHide ones.
bool AbstractDebugModule::IsShown() const {
    return _debugPanel->ModuleView().CurrentModule() == this;
}

Object* AbstractDebugModule::Parent() const {
    return _parent;
}

ScrollRectBuilder& AbstractDebugModule::Builder() const {
    return _debugPanel->ModuleView().Builder();
}

// This caption is not remembered, so RefreshCaptions leaves it alone.
DebugBaseButton& AbstractDebugModule::CreateButton(const std::string& label, std::function<void()> click) {
    DebugBaseButton& button = _debugFactory->CreateBaseButton();
    button.Init(label, {this, std::move(click)});
    AddItem(button);
    return button;
}

DebugBaseButton& AbstractDebugModule::CreateButton(ButtonLabelGetter labelGetter,
                                                   std::function<void()> click) {
    DebugBaseButton& button = _debugFactory->CreateBaseButton();
    InitButton(button, std::move(labelGetter), std::move(click));
    AddItem(button);
    return button;
}

void AbstractDebugModule::InitButton(DebugBaseButton& button, ButtonLabelGetter labelGetter,
                                     std::function<void()> click) {
    const auto tap = [this, click] {
        if (click)
            click();
        // All the page's captions are read again, not just this one, since a tap may change what
        // other buttons report.
        RefreshCaptions();
    };
    button.Init(labelGetter(), {this, tap});
    // The getter is moved away only now, after it has supplied the first caption.
    _captions.emplace_back(&button, std::move(labelGetter));
}

void AbstractDebugModule::RefreshCaptions() {
    for (const auto& [button, labelGetter] : _captions)
        button->SetLabel(labelGetter());
}

DebugBaseDropDown& AbstractDebugModule::CreateDropDown(DebugOptions values, int defaultValue) {
    DebugBaseDropDown& dropDown = _debugFactory->CreateBaseDropDown();
    dropDown.Init(std::move(values), defaultValue);
    AddItem(dropDown);
    return dropDown;
}

DebugLabel& AbstractDebugModule::CreateLabel(std::string title, std::string text) {
    DebugLabel& label = _debugFactory->CreateLabel(std::move(title), std::move(text));
    AddItem(label);
    return label;
}

DebugSeparatorLabel& AbstractDebugModule::CreateSeparator(std::string title) {
    DebugSeparatorLabel& separator = _debugFactory->CreateSeparator(std::move(title));
    AddItem(separator);
    return separator;
}

} // namespace wisp
