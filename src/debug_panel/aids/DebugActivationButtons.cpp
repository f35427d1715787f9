/*
 * Turns taps on hidden buttons into an action, at once in a development build and only after
 * arming in a release build.
 */
#include "debug_panel/aids/DebugActivationButtons.h"

#include "debug_panel/DebugPanel.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"

namespace wisp {

namespace {

// Shared through the world, so a hold on one button arms the others too.
struct Arming {
    bool armed = false;
};

} // namespace

WISP_COMPONENT(DebugPanelActivationButton);
WISP_COMPONENT(MediationTestSuiteShowButton);

void AbstractDebugActivationButton::Describe(Fields& fields) {
    AbstractToucheObject::Describe(fields);
    fields.Injected(_application);
}

void AbstractDebugActivationButton::Presed() {
    _pressedDateTime = Time().Wall();
}

void AbstractDebugActivationButton::Action() {
    // The hold that arms does not activate: after six seconds' holding, it takes another tap.
    bool& armed = GetWorld().Shared<Arming>().armed;
    if (armed || _application->IsDevelopmentBuild())
        Activation();
    else
        armed = Time().Wall() - _pressedDateTime >= ArmingSeconds;
}

void DebugPanelActivationButton::Describe(Fields& fields) {
    AbstractDebugActivationButton::Describe(fields);
    // Where no panel is bound the pointer stays null, and a tap does nothing.
    fields.InjectedIfBound(_debugPanel);
}

void DebugPanelActivationButton::Activation() {
    if (_debugPanel)
        _debugPanel->SetEnabled(!_debugPanel->Enabled());
}

} // namespace wisp
