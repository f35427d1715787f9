#pragma once

#include "engine/core/Component.h"

namespace wisp {

class CanvasGroup;

/// One way for a panel to come or to go.
class AbstractBaseBehavior : public Component {
public:
    /// Stops its tween where it is.
    void Reset() { _behaviorTween.Kill(); }

protected:
    Tween _behaviorTween;
};

class AbstractShowBehavior : public AbstractBaseBehavior {
public:
    virtual Tween Show() = 0;
    virtual void ShowInstant() = 0;
};

class AbstractHideBehavior : public AbstractBaseBehavior {
public:
    virtual Tween Hide() = 0;
    virtual void HideInstant() = 0;
};

/// Fades a canvas group to one alpha.
struct AlphaFade {
    void Describe(Fields& fields);
    Tween Start(Behaviour& owner) const;
    void Finish() const;

    float alpha;
    float duration;
    Ease ease = Ease::Linear;
    Handle<CanvasGroup> canvasGroup{};
};

class AlphaShowBehavior : public AbstractShowBehavior {
public:
    void Describe(Fields& fields) override { _fade.Describe(fields); }
    Tween Show() override;
    void ShowInstant() override;

private:
    AlphaFade _fade{.alpha = 1, .duration = 0.4f};
};

class AlphaHideBehavior : public AbstractHideBehavior {
public:
    void Describe(Fields& fields) override { _fade.Describe(fields); }
    Tween Hide() override;
    void HideInstant() override;

private:
    AlphaFade _fade{.alpha = 0, .duration = 0.2f};
};

/// An object that comes and goes by its two behaviours, and is inactive once it has gone.
class AbstractScreenPanel : public Component {
public:
    void Describe(Fields& fields) override;

    Tween Show();
    void ShowInstant();
    Tween Hide();
    void HideInstant();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void BeginShow();
    void BeginHide();

    Handle<AbstractShowBehavior> _showBehavior;
    Handle<AbstractHideBehavior> _hideBehavior;
};

} // namespace wisp
