#pragma once

#include "debug_panel/PanelView.h"
#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/neighbours/IDebugPanel.h"

namespace wisp {

class AbstractDebugModule;
class Application;
class Camera;
class InputBlockManager;
class Preferences;
class Screen;

enum class PanelOrientation { Horizontal, Vertical };

/// The developers' overlay, above every scene. Switched off, its whole object is inactive.
class DebugPanel : public Component, public IDebugPanel, public IInitializable {
public:
    static constexpr const char* EnabledPrefsName = "DEBUG_PANEL_ENABLED";

    void Describe(Fields& fields) override;
    /// Chooses the layout for the whole run, and builds every page in it.
    void Initialize() override;

    bool Enabled() const { return _enabled; }
    /// Kept from run to run.
    void SetEnabled(bool state);
    /// The game's input is blocked while it is open.
    void SetState(bool state) override;

    PanelView& CurrentPanelView() const { return *_currentPanelView; }
    PanelOrientation PanelOrientationValue() const;
    DebugModuleView& ModuleView() const;
    IDebugGameActions& GameActions() override;

private:
    SerializedPrefsBool EnabledSavedValue() const;

    Application* _application = nullptr;
    InputBlockManager* _inputBlockManager = nullptr;
    Preferences* _preferences = nullptr;
    Screen* _screen = nullptr;
    Handle<Camera> _camera;
    Handle<PanelView> _verticalPanel, _horizontalPanel, _currentPanelView;
    std::vector<Handle<AbstractDebugModule>> _baseModules, _customModules;
    /// Not read back from the preferences: the panel can clear them, and must still close afterwards.
    bool _enabled = false;
};

} // namespace wisp
