/*
 * Keeps its object active only while the content service says that ads run, checking again on
 * later activations and when ads get disabled.
 */
#include "kova/monetization/AdsVersionElement.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IContentService.h"

namespace wisp {

WISP_COMPONENT(AdsVersionElement);

void AbstractAnyVersionElement::Describe(Fields& fields) {
    fields.Injected(_contentService);
}

void AbstractAnyVersionElement::OnFirstFrame() {
    Refresh();
    _isInitiated = true;
}

void AbstractAnyVersionElement::OnActivate() {
    // Activations before the first frame are left to OnFirstFrame.
    if (_isInitiated)
        Refresh();
}

void AdsVersionElement::OnActivate() {
    Listen(_contentService->OnAdsDisabled, &AdsVersionElement::Refresh);
    AbstractAnyVersionElement::OnActivate();
}

void AdsVersionElement::Refresh() {
    // Unlocked content hides the object even if ads are enabled.
    GetObject().SetActive(!_contentService->IsUnlockAll() && _contentService->AdsEnabled());
}

} // namespace wisp
