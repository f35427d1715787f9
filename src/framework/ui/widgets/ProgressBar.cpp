/*
 * A bar keeps two numbers: the value that was set, and the visual value that is drawn. SetValue
 * changes the first at once and lets a tween bring the second after it, while SetValueInstant
 * moves both. Each subclass draws the visual value in its Refresh.
 */
#include "framework/ui/widgets/ProgressBar.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "framework/util/EquationOfLine.h"

namespace wisp {

WISP_COMPONENT(LinearProgressBar);
WISP_COMPONENT(RadialProgressBar);

void AbstractProgressBar::Describe(Fields& fields) {
    fields.Authored("progressBarLabel", _progressBarLabel).Authored("time", _time);
}

void AbstractProgressBar::SetValue(float value, std::optional<std::string> text) {
    // No time means no tween, which also keeps the division below from meeting zero.
    if (_time <= 0)
        return SetValueInstant(value, std::move(text));
    SetValueInner(value, std::move(text));
    const auto show = [this](float shown) {
        _visualValue = shown;
        Refresh();
    };
    StopTween();
    // The tween is given a speed instead of a duration. With a time of 2 the speed is 0.5 a
    // second, so going from 0.2 to 0.7 takes one second. It starts from what is drawn now, so a
    // change midway does not jump.
    _valueTween = TweenValue(_visualValue, _value, 1 / _time, show).SpeedBased().Ease(Ease::Linear);
}

void AbstractProgressBar::SetValueInstant(float value, std::optional<std::string> text) {
    StopTween();
    // Set before OnValueChanged is raised, so that listeners find both numbers up to date.
    _visualValue = Clamp01(value);
    SetValueInner(value, std::move(text));
    Refresh();
}

void AbstractProgressBar::SetText(std::string text) {
    if (_progressBarLabel)
        _progressBarLabel->SetText(std::move(text));
}

void AbstractProgressBar::SetValueInner(float value, std::optional<std::string> text) {
    // Without a text the label keeps what it shows; an empty text clears it.
    if (text)
        SetText(std::move(*text));
    _value = Clamp01(value);
    // Raised for an equal value too, and before a tweened bar has moved.
    OnValueChanged();
}

void LinearProgressBar::Describe(Fields& fields) {
    AbstractProgressBar::Describe(fields);
    fields.Required("maskTransform", _maskTransform)
        .Authored("maskPosition0", _maskPosition0)
        .Authored("maskPosition1", _maskPosition1);
}

void LinearProgressBar::Refresh() {
    const EquationOfLine maskPos({0, _maskPosition0}, {1, _maskPosition1});
    // With positions -2 and 2, a visual value of 0.25 puts the mask at -1.
    _maskTransform->SetLocalX(maskPos.GetY(VisualValue(), _maskPosition0, _maskPosition1));
}

void RadialProgressBar::Describe(Fields& fields) {
    AbstractProgressBar::Describe(fields);
    fields.Required("sprite", _sprite);
}

void RadialProgressBar::Refresh() {
    _sprite->Properties().SetFloat("_Progression", VisualValue());
}

} // namespace wisp
