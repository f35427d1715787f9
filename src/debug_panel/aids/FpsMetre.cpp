/*
 * Shows a smoothed frame time, gathered every frame but written to the label less often so that it
 * can be read.
 */
#include "debug_panel/aids/FpsMetre.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "engine/time/FrameTiming.h"

#include <fmt/core.h>

namespace wisp {

namespace {

constexpr float Smoothing = 0.1f;
constexpr float RefreshSeconds = 0.1f;

} // namespace

WISP_COMPONENT(FpsMetre);

void FpsMetre::Describe(Fields& fields) {
    fields.Required("label", _label);
}

bool FpsMetre::Enabled() const {
    return GetObject().IsActiveSelf();
}

void FpsMetre::SetState(bool state) {
    GetObject().SetActive(state);
}

void FpsMetre::OnActivate() {
    Every(RefreshSeconds, RefreshSeconds, [this] {
        _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, 1 / _deltaTime));
    });
}

void FpsMetre::FrameUpdate() {
    // Each frame moves the value a tenth of the way: from 10 ms, a 30 ms frame gives 12 ms.
    _deltaTime = Lerp(_deltaTime, GetWorld().Shared<FrameTiming>().seconds, Smoothing);
}

} // namespace wisp
