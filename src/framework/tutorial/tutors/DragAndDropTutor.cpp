/*
 * Plays the drag hint, in which a hand, a half-transparent copy of the dragged thing, or both
 * travel from an object to its target. DragAndDropObject gathers the settings and passes the tutor
 * a function that fetches them anew before each loop. It also makes the copy when first needed and
 * owns it, while the tutor only borrows it for the animation. The hand fades within the tutor's
 * single tween, but the copy runs its own fades, so showing and hiding must handle the two
 * separately.
 */
#include "framework/tutorial/tutors/DragAndDropTutor.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/graphics/CanvasGroup.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/tutorial/TutorialController.h"

namespace wisp {

WISP_COMPONENT(DragAndDropTutor);
WISP_COMPONENT(DragAndDropObject);

void DragAndDropTutorialType::Describe(Fields& fields) {
    fields.Authored("hand", hand).Authored("phantom", phantom);
}

void DragAndDropPhantom::OnInjected() {
    // Puts the copy and its children on the layer that the hint camera draws.
    GetObject().SetTreeLayer(TutorialController::TutorialLayer);
    _group = GetObject().Get<CanvasGroup>();
    if (!_group)
        _group = &GetObject().Add<CanvasGroup>();
    SetAlpha(0);
}

void DragAndDropPhantom::SetAlpha(float alpha, float time) {
    // A fade still under way would go on overwriting the new alpha, even one set at once.
    KillTweens();
    if (time <= 0)
        _group->SetAlpha(alpha);
    else
        TweenValue(_group->Alpha(), alpha, time, [this](float value) {
            _group->SetAlpha(value);
        }).Ease(Ease::Linear);
}

void DragAndDropTutor::Describe(Fields& fields) {
    TutorBase::Describe(fields);
    fields.Required("phantomsParent", _phantomsParent);
}

void DragAndDropTutor::Hide() {
    _tween.Start(SetVisualAlpha(0, QuickSeconds));
    // Killing the loop does not stop a fade of the ghost or lower its alpha, so it needs its own.
    FadePhantom(0, QuickSeconds);
}

void DragAndDropTutor::SyncScale(float zoomFactor) {
    TutorBase::SyncScale(zoomFactor);
    // Undoes the scale set on the hand: at a zoom factor of 2, 0.5 * 2 gives 1.
    _phantomsParent->SetLocalScale(zoomFactor);
}

void DragAndDropTutor::Animate(const Sequence& loop, const DragAndDropObjectSettings& settings) {
    constexpr float PhantomAlpha = 0.5f;
    constexpr float PhantomFadeSeconds = 0.1f;
    GetTransform().SetPosition(settings.startPos);
    // Null for a hint without a ghost, which turns the FadePhantom calls below into no-ops.
    _currentPhantom = settings.type.phantom ? settings.phantom : nullptr;
    if (_currentPhantom) {
        _currentPhantom->GetObject().SetParent(&_phantomsParent->GetObject());
        _currentPhantom->GetTransform().SetLocalPosition({0, 0, 0});
    }

    // With a hand, the drag starts after 0.4 + 0.2 + 0.2 = 0.8 seconds. Without one, the sprites
    // are made unseen at once and the drag starts straight away.
    if (settings.type.hand)
        loop.Append(SetVisualAlpha(1, FadeSeconds))
            .Append(ScaleTo(*_visualRoot, PressedScale, QuickSeconds))
            .AppendInterval(QuickSeconds);
    else
        loop.Append(SetVisualAlpha(0, 0));
    // The ghost appears in one step as the drag begins and is gone 0.1 seconds after it ends,
    // while the hand is still letting go.
    loop.AppendCallback([this] { FadePhantom(PhantomAlpha, 0); })
        .Append(MoveAlong(GetTransform(), settings.path, settings.duration).Ease(Ease::Linear))
        .AppendCallback([this] { FadePhantom(0, PhantomFadeSeconds); });
    if (settings.type.hand)
        loop.AppendInterval(QuickSeconds)
            .Append(ScaleTo(*_visualRoot, 1, QuickSeconds))
            .Append(SetVisualAlpha(0, QuickSeconds));
}

void DragAndDropTutor::FadePhantom(float alpha, float time) {
    if (_currentPhantom)
        _currentPhantom->SetAlpha(alpha, time);
}

void DragAndDropObject::Describe(Fields& fields) {
    VisualTutorialObjectBase::Describe(fields);
    fields.Authored("type", _type).Authored("phantomTemplate", _phantomTemplate);
}

void DragAndDropObject::OnInjected() {
    if (!_type.hand && !_type.phantom && Services().Resolve<Application>().IsDevelopmentBuild())
        LogWarning("На туториальном DragAndDrop-объекте {0} не выбран ни один тип отображения туториала. Это "
                   "приведет к тому, что объект не будет корректно отображать туториал",
                   Name());
}

void DragAndDropObject::OnDestroy() {
    VisualTutorialObjectBase::OnDestroy();
    // The tutor may have moved the ghost under its own parent, where it would outlive this object.
    if (_phantom)
        _phantom->GetObject().Destroy();
}

DragAndDropObjectSettings DragAndDropObject::GetSettings() {
    constexpr float DragSeconds = 0.8f;
    return {{_repeatDelayTime, VisualRotationZ()},
            GetTutorialWp(),
            {_tutorialObject->TutorialTarget().Position()},
            _type,
            GetPhantom(),
            DragSeconds};
}

void DragAndDropObject::ShowTutorial() {
    VisualTutorialObjectBase::ShowTutorial();
    // The lambda holds a bare `this`. The tutor checks its handle to this object before it calls
    // the lambda again.
    _tutorialController->DragAndDropTutor().Show(*this, [this] { return GetSettings(); });
}

void DragAndDropObject::HideTutorial() {
    VisualTutorialObjectBase::HideTutorial();
    _tutorialController->DragAndDropTutor().Hide();
}

DragAndDropPhantom* DragAndDropObject::GetPhantom() {
    // Settings are fetched before every loop, so the ghost is kept; otherwise each loop would add
    // another copy.
    if (_type.phantom && !_phantom)
        _phantom = &Instantiate(_phantomTemplate).Add<DragAndDropPhantom>();
    return _phantom;
}

Vec3 DragAndDropObject::GetTutorialWp() const {
    return GetTransform().Position();
}

} // namespace wisp
