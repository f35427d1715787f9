#pragma once

#include "framework/tutorial/AbstractVisualTutorialObject.h"
#include "framework/tutorial/tutors/AbstractTutor.h"

namespace wisp {

class TrailRenderer;

/// What a swipe hint shows.
struct SwypeTutorialType {
    bool hand = false;
    bool trail = false;
    bool arrow = false;

    void Describe(Fields& fields);
};

struct SwypeTutorialObjectSettings : AbstractTutorialObjectSettings {
    SwypeTutorialType type;
    float duration = 0;
    Vec3 startPos;
    std::vector<Vec3> path;
    Ease easeType{};
};

/// A hand that swipes along a path, behind an arrow and ahead of a trail.
class SwypeTutor : public AbstractTutor<SwypeTutorialObjectSettings> {
public:
    void Describe(Fields& fields) override;

    void Hide() override;
    void SyncScale(float zoomFactor) override;

private:
    void Animate(const Sequence& loop, const SwypeTutorialObjectSettings& settings) override;
    void StartTrail(bool visible);
    void SetTrailAlpha(float alpha);
    void AimArrow();
    Tween FadeArrow();

    Handle<TrailRenderer> _trail;
    Handle<Transform> _arrowRoot;
    Handle<SpriteRenderer> _arrowSprite;
    Vec2 _previousPos;
};

/// Asks for a swipe from its target through the points of its `path`.
class SwypeTutorialObject : public AbstractVisualTutorialObject<SwypeTutorialObjectSettings> {
public:
    void Describe(Fields& fields) override;

    SwypeTutorialObjectSettings GetSettings() override;
    void ShowTutorial() override;
    void HideTutorial() override;

private:
    void OnInjected() override;

    SwypeTutorialType _type;
    float _duration = 0.8f;
    std::vector<Handle<Transform>> _path;
    Ease _easeType = Ease::InOutSine;
};

} // namespace wisp
