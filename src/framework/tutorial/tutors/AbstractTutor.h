#pragma once

#include "engine/core/Component.h"
#include "framework/ui/SingleTween.h"

namespace wisp {

class SpriteRenderer;

/// An animated hand. It is idle, or loops one hint until it is hidden or shown another.
class TutorBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Hide() = 0;
    /// Keeps its size on the screen while the hint camera zooms.
    virtual void SyncScale(float zoomFactor);

    Tween SetVisualAlpha(float targetAlpha, float time);

protected:
    static constexpr float FadeSeconds = 0.4f;
    static constexpr float QuickSeconds = 0.2f;
    static constexpr float PressedScale = 0.9f;

    /// Ends the running animation and readies the hand for the next, which is returned empty.
    Sequence BeginLoop(float visualRotationZ);

    Handle<Transform> _visualRoot;
    SingleTween _tween;

private:
    bool _rotatable = true;
    std::vector<Handle<SpriteRenderer>> _sprites;
};

/// T is a kind of AbstractTutorialObjectSettings.
template <class T>
class AbstractTutor : public TutorBase {
public:
    /// Asks for the settings before every loop, so that the hint follows its target, and hides when `source`
    /// is gone.
    void Show(const Owner& source, std::function<T()> getSettings) {
        const T settings = getSettings();
        const Sequence loop = BeginLoop(settings.visualRotationZ);
        Animate(loop, settings);
        loop.AppendInterval(settings.repeatDelayTime)
            .OnComplete([this, source = Handle(&source), getSettings = std::move(getSettings)] {
                if (source)
                    Show(*source, getSettings);
                else
                    Hide();
            });
    }

protected:
    /// Appends one play of the hint.
    virtual void Animate(const Sequence& loop, const T& settings) = 0;
};

} // namespace wisp
