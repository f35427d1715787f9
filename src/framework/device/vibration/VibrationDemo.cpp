/*
 * Reads three text fields as whole numbers and, if all of them parse, passes them with the chosen
 * impact to the vibration controller. Buttons reach it by method name through Call, which answers
 * false for a name it does not know.
 */
#include "framework/device/vibration/VibrationDemo.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/device/vibration/VibrationController.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

WISP_COMPONENT(VibrationDemo);

namespace {

// On failure `value` keeps what it held.
bool ReadOrClear(Label& field, int& value) {
    const std::optional<int> number = ParseNumber<int>(field.Text());
    if (number)
        value = *number;
    else
        field.SetText("");
    return number.has_value();
}

} // namespace

void VibrationDemo::Describe(Fields& fields) {
    fields.Required("duration", _duration)
        .Required("cyclesCount", _cyclesCount)
        .Required("cycleDelay", _cycleDelay);
    fields.Authored("impact", _impact).Authored("iosControls", _iosControls).Injected(_vibrationController);
}

bool VibrationDemo::Call(const AuthoredCall& call) {
    if (call.method == "Vibrate")
        Vibrate();
    else if (call.method == "SetImpact")
        _impact = EnumValues<VibrationImpact>().at(static_cast<size_t>(call.value));
    else
        return false;
    return true;
}

void VibrationDemo::Vibrate() {
    int duration = 0, cycles = 0, delay = 0;
    // The chain stops at the first failure, so with "200", "x" and "y" in the fields only "x" is
    // cleared and nothing vibrates.
    if (ReadOrClear(*_duration, duration) && ReadOrClear(*_cyclesCount, cycles) &&
        ReadOrClear(*_cycleDelay, delay))
        _vibrationController->Vibrate(duration, _impact, cycles, delay);
}

void VibrationDemo::OnFirstFrame() {
    for (const Handle<Object>& control : _iosControls)
        control->SetActive(false);
}

} // namespace wisp
