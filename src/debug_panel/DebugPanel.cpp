/*
 * Starts the debug overlay and controls its two switches. Enabled decides whether the overlay
 * exists for the user at all and is saved; the open state decides whether its window shows, and
 * changes only while the overlay is enabled. Everything goes through the one layout chosen at
 * start, which must be set before pages are built because they reach their template and scroll
 * area through it.
 */
#include "debug_panel/DebugPanel.h"

#include "debug_panel/AbstractDebugModule.h"
#include "debug_panel/DebugModuleView.h"
#include "debug_panel/aids/DebugGameActions.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/ui/InputBlockManager.h"

namespace wisp {

WISP_COMPONENT(DebugPanel);

void DebugPanel::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_inputBlockManager).Injected(_preferences).Injected(_screen);
    fields.Required("camera", _camera)
        .Required("verticalPanel", _verticalPanel)
        .Required("horizontalPanel", _horizontalPanel)
        .Authored("baseModules", _baseModules)
        .Authored("customModules", _customModules);
}

void DebugPanel::Initialize() {
    // A screen of 1080 by 1920 takes the vertical layout; a square one takes the horizontal.
    _currentPanelView = _screen->Height() > _screen->Width() ? _verticalPanel : _horizontalPanel;
    PanelView& view = *_currentPanelView;
    _camera->SetNativeSize(view.size);
    view.GetObject().SetActive(true);
    view.openButton->Init("Debug panel", {this, [this] { SetState(true); }});
    view.closeButton->Init("Close panel", {this, [this] { SetState(false); }});
    SetEnabled(EnabledSavedValue().Value());

    // The lists are joined in a copy, base pages first, which leaves the authored lists as they
    // were.
    auto modules = _baseModules;
    modules.insert(modules.end(), _customModules.begin(), _customModules.end());
    view.modulesListScrollableObject->Init(modules);
    view.gameActions->Init();
    SetState(false);
}

void DebugPanel::SetEnabled(bool state) {
    // Closing has to come before the flag is cleared, because SetState ignores calls while the
    // panel is disabled and the game's input would stay blocked.
    if (!state)
        SetState(false);
    _enabled = state;
    GetObject().SetActive(state);
    EnabledSavedValue().SetValue(state);
}

void DebugPanel::SetState(bool state) {
    if (!_enabled)
        return;
    _inputBlockManager->SetInputState(this, !state);
    _currentPanelView->window->SetActive(state);
    // Closing also drops the current page, and opening does not bring it back.
    if (!state) {
        _currentPanelView->optionList->Close();
        ModuleView().Hide();
    }
}

PanelOrientation DebugPanel::PanelOrientationValue() const {
    return _currentPanelView.Get() == _verticalPanel.Get() ? PanelOrientation::Vertical
                                                           : PanelOrientation::Horizontal;
}

DebugModuleView& DebugPanel::ModuleView() const {
    return *_currentPanelView->moduleView;
}

IDebugGameActions& DebugPanel::GameActions() {
    return *_currentPanelView->gameActions;
}

// Until a choice is saved, the panel is on in a development build and off in a release build.
SerializedPrefsBool DebugPanel::EnabledSavedValue() const {
    return {*_preferences, EnabledPrefsName, _application->IsDevelopmentBuild()};
}

} // namespace wisp
