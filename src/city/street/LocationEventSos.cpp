/*
 * Drives the bubble through Init, Show and Hide, in that order. Init binds it to a spot and
 * shrinks it to nothing, Show grows it and then lets it pulse, and Hide stops the tween and frees
 * its side indicator. One tween slot serves both growing and pulsing, as both write the scale.
 * Taps are passed on to the spot.
 */
#include "city/street/LocationEventSos.h"

#include "city/gui/LocationGuiController.h"
#include "city/gui/LocationGuiSideSos.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationEvent.h"
#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"

namespace wisp {
namespace {

constexpr float BubbleDepth = -3;
/// A bubble counts as on screen until its centre is this far beyond the edge.
constexpr float ScreenMargin = 1.4f;
constexpr float PulseScale = 1.15f;
constexpr float PulseSeconds = 0.5f;
constexpr float ShortestPause = 1;
constexpr float LongestPause = 2;

} // namespace

WISP_COMPONENT(LocationEventSos);

void LocationEventSos::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_locationCamera).Injected(_locationGuiController);
    fields.Required("centerWp", _centerWp).Authored("adsObject", _adsObject);
}

void LocationEventSos::Init(LocationEvent& locationEvent, Transform& sosParent) {
    _locationEvent = &locationEvent;
    if (_adsObject)
        _adsObject->SetActive(locationEvent.IsBehindAd());
    SetCalling(true);
    GetObject().SetParent(&sosParent.GetObject());
    GetTransform().SetLocalPosition({0, 0, BubbleDepth});
    GetTransform().SetLocalScale(0);
}

void LocationEventSos::Show(float time) {
    GetObject().SetActive(true);
    if (time > 0 && _soundManager)
        _soundManager->PlaySfx("s_bubbleAppear");
    // Pulsing starts from the end of the growth, so the swell sets out from scale 1. A time of 0
    // also means no sound.
    _pulseButton.Start(ScaleTo(1, time)).Ease(Ease::OutBack).OnComplete([this] { Pulse(); });
}

void LocationEventSos::Pulse() {
    const Tween swell = ScaleTo(PulseScale, PulseSeconds).Ease(Ease::InOutSine).Loops(2, LoopType::Yoyo);
    // Both pauses are drawn once, before the loop starts, so a bubble keeps its own rhythm while
    // others differ. With pauses of 1.2 and 1.8 seconds, 3 seconds pass between two swells.
    const Sequence pulse = NewSequence().AppendInterval(Rng().Range(ShortestPause, LongestPause));
    pulse.Append(swell).AppendInterval(Rng().Range(ShortestPause, LongestPause));
    _pulseButton.Start(pulse).Loops(Tween::Forever);
}

void LocationEventSos::Hide() {
    // The tween goes first; one still running would write the scale again after it is set to 0.
    _pulseButton.Start({});
    SetCalling(false);
    GetTransform().SetLocalScale(0);
    GetObject().SetActive(false);
}

void LocationEventSos::SetCalling(bool calling) {
    _isActive = calling;
    if (!calling)
        _locationGuiController->SideSosController().Release(*this);
}

Vec2 LocationEventSos::Center() const {
    // Where it will be once it has grown, which is when an indicator's height is chosen.
    return GetTransform().Position() + _centerWp->LocalPosition();
}

void LocationEventSos::FrameUpdate() {
    if (!_isActive)
        return;
    // The world's origin is taken as the middle of the view. With a rest width of 10 the limit is
    // 6.4, so a bubble at x = -7 is off screen, on side -1.
    const float x = Center().x;
    const bool onScreen = std::abs(x) < _locationCamera->RestWidth() / 2 + ScreenMargin;
    _locationGuiController->SideSosController().SetSosState(*this, onScreen, x > 0 ? 1 : -1);
}

void LocationEventSos::ButtonAction() {
    _locationEvent->Click();
}

} // namespace wisp
