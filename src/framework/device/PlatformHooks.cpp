/*
 * Makes settings that are applied once and not followed later: an object is activated or not by
 * the kind of build, and the screen's sleep timeout is turned off.
 */
#include "framework/device/PlatformHooks.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/graphics/Screen.h"

namespace wisp {

WISP_COMPONENT(DebugBuildObject);
WISP_COMPONENT(IPhoneXEditorPattern);

void DebugBuildObject::Describe(Fields& fields) {
    fields.Injected(_application);
}

void DebugBuildObject::OnCreate() {
    GetObject().SetActive(_application->IsDevelopmentBuild());
}

void ScreenNeverSleep::Describe(Fields& fields) {
    fields.Injected(_screen);
}

void ScreenNeverSleep::Initialize() {
    _screen->SetSleepTimeout(Screen::NeverSleep);
}

} // namespace wisp
