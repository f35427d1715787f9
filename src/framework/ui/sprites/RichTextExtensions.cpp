/*
 * Changes a label's colour, alpha or number of visible characters, and calls back even when there
 * is nothing to wait for. An empty tween is the sign that no time will pass, and CallBackAfter
 * answers it by calling at once.
 */
#include "framework/ui/sprites/RichTextExtensions.h"

#include "engine/text/Label.h"
#include "framework/ui/sprites/SetOrTween.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

#include <algorithm>
#include <cmath>

namespace wisp::RichTextExtensions {
namespace {

Tween CallBackAfter(const Tween& tween, const Callback<>& onComplete) {
    if (!tween)
        onComplete();
    return tween.OnComplete(onComplete);
}

} // namespace

// A missing label gives an empty tween too, so the callback runs in that case as well.
Tween SetAlpha(Label* label, float alpha, float time, const Callback<>& onComplete) {
    return CallBackAfter(SpriteRendererExtensions::SetAlpha(label, alpha, time), onComplete);
}

Tween SetColor(Label* label, Color color, float time, const Callback<>& onComplete) {
    return CallBackAfter(SpriteRendererExtensions::SetColor(label, color, time), onComplete);
}

Tween SetMaxVisibleCharacters(Label& label, int count, float time, const Callback<>& onComplete) {
    if (time <= 0) {
        label.SetMaxVisibleCharacters(count);
        return CallBackAfter({}, onComplete);
    }
    // "All of them" is a huge number, so both ends count only as far as the text goes.
    const int length = static_cast<int>(label.Characters().size());
    const auto get = [&label, length] {
        return static_cast<float>(std::min(label.MaxVisibleCharacters(), length));
    };
    const auto set = [&label](float value) {
        label.SetMaxVisibleCharacters(static_cast<int>(std::lround(value)));
    };
    // With 10 characters and a count of 1000 the tween runs to 10, and the first callback then
    // stores 1000, so the limit does not stay at 10.
    return SetOrTween(label, get, set, static_cast<float>(std::min(count, length)), time, {})
        .OnComplete([&label, count] { label.SetMaxVisibleCharacters(count); })
        .OnComplete(onComplete);
}

Sequence SetGradientColor(Label& label, std::span<const GradientColorKey> gradient, float time,
                          const Callback<>& onComplete) {
    const auto get = [&label] { return label.GetColor(); };
    const auto set = [&label](Color value) { label.SetColor(value); };
    const Sequence sequence = label.NewSequence();
    float reached = 0;
    for (const GradientColorKey& key : gradient) {
        if (&key == &gradient.front() && key.time <= 0) {
            set(key.color);
            continue;
        }
        // Key times are shares of the whole and must ascend. With a time of 2, keys at 0.25, 0.5
        // and 1 end at 0.5, 1 and 2 seconds, so the second stretch lasts 0.5. The last key ends at
        // `time` whatever its own time says.
        const float end = &key == &gradient.back() ? time : key.time * time;
        sequence.Append(label.TweenValue(label, get, set, key.color, end - reached));
        reached = end;
    }
    return sequence.AppendCallback(onComplete);
}

} // namespace wisp::RichTextExtensions
