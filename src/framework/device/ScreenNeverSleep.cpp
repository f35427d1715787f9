/*
 * Turns off the screen's sleep timeout once, at initialization, and does not set it back.
 */
#include "framework/device/ScreenNeverSleep.h"

#include "engine/core/Core.h"
#include "engine/graphics/Screen.h"

namespace wisp {

void ScreenNeverSleep::Describe(Fields& fields) {
    fields.Injected(_screen);
}

void ScreenNeverSleep::Initialize() {
    _screen->SetSleepTimeout(Screen::NeverSleep);
}

} // namespace wisp
