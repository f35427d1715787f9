/*
 * Gives the scene's cross-promotion icon a chance to show on the first frame, unless the authored
 * flag turns that off. The derived class supplies the icon and the condition.
 */
#include "framework/scenes/bases/AbstractSceneUiController.h"

#include "engine/core/Core.h"
#include "engine/layout/CameraAnchor.h"
#include "framework/neighbours/ICrosspromoIconButton.h"

namespace wisp {

WISP_COMPONENT(BaseSceneUIController);

void AbstractSceneUiController::Describe(Fields& fields) {
    fields.Authored("uiRoot", _uiRoot)
        .Authored("anchors", _anchors)
        .Authored("autoShowCrosspromoIconButton", _autoShowCrosspromoIconButton);
}

void AbstractSceneUiController::OnFirstFrame() {
    if (_autoShowCrosspromoIconButton)
        CrosspromoIconShow();
}

void AbstractSceneUiController::CrosspromoIconShow() {
    // The icon may be null, so it is tested first, and the condition is not even asked without
    // one.
    if (ICrosspromoIconButton* icon = CrosspromoIconButton(); icon && CrosspromoIconNeedToShow())
        icon->CheckForShow();
}

void BaseSceneUIController::Describe(Fields& fields) {
    AbstractSceneUiController::Describe(fields);
    fields.Authored("smallIcon", _smallIcon);
}

} // namespace wisp
