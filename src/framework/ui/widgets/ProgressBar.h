#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Label;
class SpriteRenderer;

/// Shows a value from 0 to 1. What is drawn follows it, taking `time` seconds for the whole range.
class AbstractProgressBar : public Component {
public:
    Event<> OnValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    float VisualValue() const { return _visualValue; }
    void SetValue(float value, std::optional<std::string> text = {});
    void SetValueInstant(float value, std::optional<std::string> text = {});
    /// Does nothing on a bar without a label.
    void SetText(std::string text);
    void StopTween() { _valueTween.Kill(); }

protected:
    /// Draws the visual value.
    virtual void Refresh() = 0;

private:
    void SetValueInner(float value, std::optional<std::string> text);

    Handle<Label> _progressBarLabel;
    float _time = 0;
    float _value = 0;
    float _visualValue = 0;
    Tween _valueTween;
};

/// Slides a mask between two local x positions.
class LinearProgressBar : public AbstractProgressBar {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;

    Handle<Transform> _maskTransform;
    float _maskPosition0 = 0;
    float _maskPosition1 = 1;
};

/// Sweeps a `sprite` that has the shader SpriteRadial.
class RadialProgressBar : public AbstractProgressBar {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;

    Handle<SpriteRenderer> _sprite;
};

} // namespace wisp
