/*
 * Lists the parts that a layout must supply to the panel, by the keys under which they are
 * authored. It holds no behaviour: DebugPanel picks one of two such views at start and reaches the
 * window, the page view and the row of shortcuts through it. The three smaller groups describe
 * themselves in the same way and are nested in the view under their own keys.
 */
#include "debug_panel/PanelView.h"

#include "debug_panel/DebugModuleView.h"
#include "debug_panel/aids/DebugGameActions.h"
#include "debug_panel/pages/AdsDebugPanel.h"
#include "debug_panel/widgets/DebugButtons.h"
#include "debug_panel/widgets/DebugLabels.h"
#include "debug_panel/widgets/DebugLists.h"
#include "debug_panel/widgets/DebugLogView.h"
#include "engine/core/Core.h"
#include "engine/graphics/RectRenderer.h"

namespace wisp {

WISP_COMPONENT(PanelView);

void AdsPanelData::Describe(Fields& fields) {
    fields.Required("adsDebugPanel", adsDebugPanel);
}

void LogsPanelData::Describe(Fields& fields) {
    fields.Required("debugLogView", debugLogView);
}

// The filter buttons are the one entry registered as authored and not as required.
void AnalyticsPanelData::Describe(Fields& fields) {
    fields.Required("parent", parent)
        .Required("overlayButton", overlayButton)
        .Required("incAlphaButton", incAlphaButton)
        .Required("decAlphaButton", decAlphaButton)
        .Required("alphaLabel", alphaLabel)
        .Required("overlayBg", overlayBg)
        .Authored("filterButtons", filterButtons)
        .Required("commonAnalyticsLogView", commonAnalyticsLogView)
        .Required("debugPanelAnalyticsLogView", debugPanelAnalyticsLogView);
}

// The size goes to the camera as its native size, and the module template is cloned for each page
// without a fixed area.
void PanelView::Describe(Fields& fields) {
    fields.Required("size", size)
        .Required("window", window)
        .Required("openButton", openButton)
        .Required("closeButton", closeButton)
        .Required("modulesListScrollableObject", modulesListScrollableObject)
        .Required("moduleTemplate", moduleTemplate)
        .Required("moduleView", moduleView)
        .Required("optionList", optionList)
        .Required("gameActions", gameActions)
        .Required("adsPanelData", adsPanelData)
        .Required("analyticsPanelData", analyticsPanelData)
        .Required("logsPanelData", logsPanelData);
}

} // namespace wisp
