/*
 * Switches a logo window's root on and off, and tells whoever runs the sequence when the window
 * has ended.
 */
#include "services/logo/AbstractLogoWindow.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IContentService.h"

namespace wisp {

void AbstractLogoWindow::Describe(Fields& fields) {
    fields.Required("root", _root).Injected(_contentService);
}

void AbstractLogoWindow::Show(bool isLast) {
    _isLast = isLast;
    _root->SetActive(true);
}

void AbstractLogoWindow::End() {
    Hide();
    // Set before OnEnd, whose listener looks for the next window at once and would otherwise find
    // this one still due.
    _wasShowed = true;
    OnEnd();
    // Comes after OnEnd, in which the next window has already been shown, so that one is up before
    // this one goes.
    if (!_isLast)
        _root->SetActive(false);
}

bool AbstractLogoWindow::IsPremium() const {
    return _contentService->BuildType() == BuildType::Premium;
}

} // namespace wisp
