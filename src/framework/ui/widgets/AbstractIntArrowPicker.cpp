/*
 * A press marks its arrow as held, and FrameUpdate then steps the value at a pace set by how long
 * the hold has lasted. A click adds one step only if the hold has not repeated. Both go through
 * SetValue, which clamps the number and writes the label.
 */
#include "framework/ui/widgets/AbstractIntArrowPicker.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

void AbstractIntArrowPicker::Describe(Fields& fields) {
    fields.Authored("formatString", _formatString)
        .Required("valueLabel", _valueLabel)
        .Required("valueDownUiItem", _valueDownUiItem)
        .Required("valueUpUiItem", _valueUpUiItem);
}

void AbstractIntArrowPicker::SetValue(int value) {
    // MinValue must not exceed MaxValue, as std::clamp requires.
    _value = std::clamp(value, MinValue(), MaxValue());
    _valueLabel->SetText(FillPlaceholders(_formatString, {std::to_string(_value)}));
}

void AbstractIntArrowPicker::ResetTimer() {
    _onDownTimer = _tickTimer = 0;
    _hasRepeated = false;
}

void AbstractIntArrowPicker::OnActivate() {
    Listen(_valueUpUiItem->OnDown, &AbstractIntArrowPicker::ValueUpOnDown);
    Listen(_valueUpUiItem->OnClick, &AbstractIntArrowPicker::ValueUpOnClick);
    Listen(_valueUpUiItem->OnRelease, &AbstractIntArrowPicker::ValueUpOnRelease);
    Listen(_valueDownUiItem->OnDown, &AbstractIntArrowPicker::ValueDownOnDown);
    Listen(_valueDownUiItem->OnClick, &AbstractIntArrowPicker::ValueDonwOnClick);
    Listen(_valueDownUiItem->OnRelease, &AbstractIntArrowPicker::ValueDownOnRelease);
}

void AbstractIntArrowPicker::FrameUpdate() {
    constexpr float LongestHold = 3;
    constexpr float ShortestInterval = 0.001f;
    // With both arrows held the value stands still and the timers pause, to go on when one is let
    // go.
    if (_valueUpPressed == _valueDownPressed || !IsAvailable())
        return;
    _onDownTimer = std::min(_onDownTimer + Time().Delta(), LongestHold);
    // The line may fall to zero or below; the lower bound keeps the loop below finite.
    const float interval = std::max(TickUpdateRate().GetY(_onDownTimer), ShortestInterval);
    _tickTimer += Time().Delta();
    // One frame may hold several steps. With 0.25 s gathered and an interval of 0.1 s, it takes
    // two and carries 0.05 s over.
    while (_tickTimer > interval) {
        _hasRepeated = true;
        SetValue(_value + (_valueUpPressed ? 1 : -1));
        _tickTimer -= interval;
    }
}

void AbstractIntArrowPicker::Press(bool& pressed) {
    if (!IsAvailable())
        return;
    // Only the first arrow pressed starts the timers anew; a second one joins the hold in
    // progress.
    if (!_valueUpPressed && !_valueDownPressed)
        ResetTimer();
    pressed = true;
}

void AbstractIntArrowPicker::Click(int step) {
    // The click that ends a repeating hold would otherwise add one step too many. The mark lasts
    // until ResetTimer clears it.
    if (IsAvailable() && !_hasRepeated)
        SetValue(_value + step);
}

} // namespace wisp
