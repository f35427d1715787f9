#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <vector>

namespace wisp {

class AdsDebugPanel;
class DebugBaseButton;
class DebugGameActions;
class DebugLabel;
class DebugLogView;
class DebugModuleView;
class DebugOptionList;
class ModulesListScrollableObject;
class RectRenderer;

// The fixed areas that a layout keeps for some of the pages.

struct AdsPanelData {
    void Describe(Fields& fields);

    Handle<AdsDebugPanel> adsDebugPanel;
};

struct LogsPanelData {
    void Describe(Fields& fields);

    Handle<DebugLogView> debugLogView;
};

struct AnalyticsPanelData {
    void Describe(Fields& fields);

    /// Holds the page's widgets.
    Handle<Object> parent;
    Handle<DebugBaseButton> overlayButton, incAlphaButton, decAlphaButton;
    Handle<DebugLabel> alphaLabel;
    Handle<RectRenderer> overlayBg;
    /// Each has its filter word in its name.
    std::vector<Handle<DebugBaseButton>> filterButtons;
    /// The overlay, and the view beside the page.
    Handle<DebugLogView> commonAnalyticsLogView, debugPanelAnalyticsLogView;
};

/// The parts of one layout of the panel.
class PanelView : public Component {
public:
    void Describe(Fields& fields) override;

    /// What must be in view, in units.
    Vec2 size;
    /// What shows only while the panel is open.
    Handle<Object> window;
    Handle<DebugBaseButton> openButton, closeButton;
    Handle<ModulesListScrollableObject> modulesListScrollableObject;
    Handle<Object> moduleTemplate;
    Handle<DebugModuleView> moduleView;
    Handle<DebugOptionList> optionList;
    Handle<DebugGameActions> gameActions;
    AdsPanelData adsPanelData;
    AnalyticsPanelData analyticsPanelData;
    LogsPanelData logsPanelData;
};

} // namespace wisp
