/*
 * Runs a timed logo animation as one window and connects the terms window and its accept button to
 * their authored fields; the first ends by itself, the other through the button.
 */
#include "services/logo/LogoWindows.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

namespace wisp {

namespace {

constexpr float SecondsBeforeLogo = 0.1f;

} // namespace

WISP_COMPONENT(WindowLogoAnimation);
WISP_COMPONENT(WindowsTermsOfUse);
WISP_COMPONENT(ButtonAccept);

void WindowLogoAnimation::Describe(Fields& fields) {
    AbstractLogoWindow::Describe(fields);
    fields.Required("logoAnimator", _logoAnimator).Authored("logoDelay", _logoDelay);
}

void WindowLogoAnimation::Show(bool isLast) {
    AbstractLogoWindow::Show(isLast);
    // Started after the base has switched the root on, as the routine goes on to trigger the
    // animator.
    Start(Play());
}

Routine WindowLogoAnimation::Play() {
    co_await Seconds(SecondsBeforeLogo);
    _logoAnimator->SetTrigger("showLogo");
    // Counted from the trigger: with the default 5.5 the window ends about 5.6 seconds after Show.
    co_await Seconds(_logoDelay);
    End();
}

void WindowsTermsOfUse::Describe(Fields& fields) {
    AbstractLogoWindow::Describe(fields);
    // The stored flag adds fields of its own to those of the window.
    _stillToShow.Describe(fields);
}

void ButtonAccept::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("window", _window);
}

} // namespace wisp
