/*
 * Plays the swipe hint, in which one moving transform takes a hand, a trail and an arrow along a
 * path, each shown according to its flag. SwypeTutorialObject reads the target and the path points
 * afresh for each loop. The tutor places everything at the start, moves it while turning the arrow
 * along the way, then fades what was shown. Hand, arrow and trail each have their own alpha, so
 * the loop and Hide treat them one by one.
 */
#include "framework/tutorial/tutors/SwypeTutor.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/tutorial/TutorialController.h"

namespace wisp {

WISP_COMPONENT(SwypeTutor);
WISP_COMPONENT(SwypeTutorialObject);

void SwypeTutorialType::Describe(Fields& fields) {
    fields.Authored("hand", hand).Authored("trail", trail).Authored("arrow", arrow);
}

void SwypeTutor::Describe(Fields& fields) {
    TutorBase::Describe(fields);
    fields.Required("trail", _trail).Required("arrowRoot", _arrowRoot).Required("arrowSprite", _arrowSprite);
}

void SwypeTutor::Hide() {
    // Starting this sequence kills the loop, so its restart never comes. The hand is gone after
    // 0.2 seconds and the arrow after 0.4, while the trail is switched off at once.
    _tween.Start(NewSequence().Append(SetVisualAlpha(0, QuickSeconds)).Join(FadeArrow()));
    _trail->GetObject().SetActive(false);
}

void SwypeTutor::SyncScale(float zoomFactor) {
    TutorBase::SyncScale(zoomFactor);
    // The trail's width is set separately from the scale of the hand, and by the same factor.
    _trail->SetWidthMultiplier(1 / zoomFactor);
}

void SwypeTutor::Animate(const Sequence& loop, const SwypeTutorialObjectSettings& settings) {
    constexpr float PressSeconds = 0.1f;
    const SwypeTutorialType type = settings.type;
    GetTransform().SetPlanePosition(settings.startPos);
    // Otherwise the first step would be measured from where the last loop ended, and the arrow
    // would point the wrong way.
    _previousPos = settings.startPos;
    _arrowSprite->SetAlpha(type.arrow ? 1 : 0);
    _arrowRoot->SetLocalScale(0);
    std::vector<Vec3> path = settings.path;
    // The move runs in three dimensions, so the points take the tutor's own depth to keep it from
    // drifting off its plane.
    for (Vec3& point : path)
        point.z = GetTransform().Position().z;

    if (type.hand)
        loop.Append(SetVisualAlpha(1, FadeSeconds))
            .Append(ScaleTo(*_visualRoot, PressedScale, PressSeconds))
            .AppendInterval(QuickSeconds);
    else
        loop.Append(SetVisualAlpha(0, 0));
    // The trail starts only now, after the jump to the start, so that the jump leaves no streak.
    // The arrow grows from nothing during the first 0.2 seconds of the move.
    loop.AppendCallback([this, type] { StartTrail(type.trail); })
        .Append(MoveAlong(GetTransform(), std::move(path), settings.duration)
                    .Ease(settings.easeType)
                    .OnUpdate([this] { AimArrow(); }))
        .Join(ScaleTo(*_arrowRoot, 1, QuickSeconds))
        .AppendInterval(QuickSeconds)
        .Append(ScaleTo(*_visualRoot, 1, PressSeconds));
    // Either flag runs both fades together, which does no harm to a part that is switched off, as
    // it is unseen already.
    if (type.trail || type.arrow)
        loop.Append(TweenValue(1, 0, FadeSeconds, [this](float alpha) { SetTrailAlpha(alpha); }))
            .Join(FadeArrow());
    if (type.hand)
        loop.Append(SetVisualAlpha(0, FadeSeconds))
            .AppendCallback([this] { _trail->Clear(); })
            .AppendInterval(QuickSeconds);
}

void SwypeTutor::StartTrail(bool visible) {
    _trail->Clear();
    _trail->GetObject().SetActive(visible);
    // The loop before may have faded the trail to 0.
    SetTrailAlpha(1);
}

void SwypeTutor::SetTrailAlpha(float alpha) {
    // Only alpha is written, so the colours of the gradient stay, but all its keys end up equally
    // opaque.
    for (Color& key : _trail->Gradient())
        key.a = alpha;
}

void SwypeTutor::AimArrow() {
    // A shorter step has no steady direction.
    constexpr float ShortestStep = 0.001f;
    // The previous position moves on only after a step that is long enough, so short ones add up.
    // Two steps of 0.0006 in one direction make 0.0012, and the arrow turns on the second. A step
    // of (1, 1) gives 45 degrees.
    const Vec2 step = Vec2(GetTransform().Position()) - _previousPos;
    if (glm::length(step) < ShortestStep)
        return;
    _arrowRoot->SetRotation(Degrees(std::atan2(step.y, step.x)));
    _previousPos += step;
}

Tween SwypeTutor::FadeArrow() {
    return TweenValue(
        *this, [this] { return _arrowSprite->Alpha(); },
        [this](float alpha) { _arrowSprite->SetAlpha(alpha); }, 0, FadeSeconds);
}

void SwypeTutorialObject::Describe(Fields& fields) {
    VisualTutorialObjectBase::Describe(fields);
    fields.Authored("type", _type)
        .Authored("duration", _duration)
        .Authored("path", _path)
        .Authored("easeType", _easeType);
}

void SwypeTutorialObject::OnInjected() {
    if (!_type.hand && !_type.trail && !_type.arrow && Services().Resolve<Application>().IsDevelopmentBuild())
        LogWarning("На тутоириальном Swype-объекте {0} не выбран не один тип отображения туториала, это "
                   "приведет к тому что объект не будет корректно отображать туториал",
                   Name());
}

SwypeTutorialObjectSettings SwypeTutorialObject::GetSettings() {
    // The path leaves out the start, which is the target's position; the authored points follow in
    // their order.
    std::vector<Vec3> path;
    for (const Handle<Transform>& point : _path)
        path.push_back(point->Position());
    return {{_repeatDelayTime, VisualRotationZ()},        _type,           _duration,
            _tutorialObject->TutorialTarget().Position(), std::move(path), _easeType};
}

void SwypeTutorialObject::ShowTutorial() {
    VisualTutorialObjectBase::ShowTutorial();
    _tutorialController->SwypeTutor().Show(*this, [this] { return GetSettings(); });
}

void SwypeTutorialObject::HideTutorial() {
    VisualTutorialObjectBase::HideTutorial();
    _tutorialController->SwypeTutor().Hide();
}

} // namespace wisp
