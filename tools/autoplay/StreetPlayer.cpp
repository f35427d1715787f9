/*
 * Plays the street scene through touches, one move at a time. A move answers an open popup first;
 * otherwise it goes down a chain of attempts, from a due change of street to ordinary work, and
 * the first attempt that claims the move ends the chain. Nothing is remembered between moves
 * except the last standing of the saved progress, so each move looks at the scene afresh and a
 * failed touch is simply tried again. Loading a street directly is the one thing done here without
 * touches.
 */
#include "autoplay/StreetPlayer.h"

#include "city/gui/LocationGuiSideSos.h"
#include "city/hero/LocationCharacterController.h"
#include "city/moves/LocationGuiNextLocationPanel.h"
#include "city/moves/LocationTransitionController.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEvent.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationPhone.h"
#include "city/super_events/cat/SuperCatZone.h"
#include "city/super_events/fire/SuperFireZone.h"
#include "city/super_events/storm/SuperStormZone.h"
#include "drive/Driver.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float MomentSeconds = 0.25f;
constexpr float DragSeconds = 0.4f;
/// Longer than the hero needs for a whole street.
constexpr float LongestWalkSeconds = 30;

// True means that a drag was made, not that the poster stuck; one that did not is found again on
// the next move.
bool HangPoster(Driver& driver) {
    for (const SuperCatDragObject* poster : driver.FindAll<SuperCatDragObject>()) {
        const auto grip = driver.FindTouchable(poster->GetObject());
        if (!grip)
            continue;
        // Places are sought only in the poster's own zone, and the first with an enabled collider
        // is taken.
        const Object& zone = poster->GetObject().GetInParents<SuperCatZone>()->GetObject();
        for (const SuperCatDragTarget* place : zone.GetAllInChildren<SuperCatDragTarget>())
            if (place->GetObject().Require<Collider>().IsEnabled()) {
                driver.Drag(grip->point, driver.PixelOf(place->GetObject()), DragSeconds);
                return true;
            }
    }
    return false;
}

bool SprayFire(Driver& driver) {
    for (const SuperFireDragTarget* fire : driver.FindAll<SuperFireDragTarget>()) {
        if (!fire->Collider().IsEnabled())
            continue;
        const Object& zone = fire->GetObject().GetInParents<SuperFireZone>()->GetObject();
        const SuperFireDragObject& hose = *zone.GetInChildren<SuperFireDragObject>();
        const auto grip = driver.FindTouchable(hose.GetObject());
        // A fire still burns though the hose is out of reach, so the move is claimed and the chain
        // does not go on to other work.
        if (!grip)
            return true;
        driver.Down(grip->point);
        driver.Wait(MomentSeconds);
        // The finger holds the hose at the grip, but it is the cast point that must meet the fire,
        // so the finger moves by the gap between those two. With the grip at (100, 200), the cast
        // point at (140, 180) and the fire at (300, 150), the gap is (160, -30) and the finger
        // ends at (260, 170).
        const Vec2 aim = driver.PixelOf(zone, fire->Collider().Bounds().Center()) -
                         driver.PixelOf(zone, hose.GetCastPoint());
        driver.Slide(grip->point + aim, DragSeconds);
        driver.Wait(SuperFireDragTarget::ActionTime);
        driver.Up();
        return true;
    }
    return false;
}

bool CallCrane(Driver& driver) {
    for (const SuperStormClickObject* cargo : driver.FindAll<SuperStormClickObject>())
        if (TryTap(driver, *cargo))
            return true;
    return false;
}

/// The ringing phone, or else the nearest spot that calls for help.
Component* FindWork(Driver& driver, LocationManager& street) {
    if (street.Phone().IsActive())
        return &street.Phone();
    // Distance is taken from the world's x = 0, so a spot at -3 comes before one at 5.
    const auto remoteness = [](const Component* spot) { return std::abs(spot->GetTransform().Position().x); };
    Component* nearest = nullptr;
    for (LocationEvent* spot : driver.FindAll<LocationEvent>())
        if (spot->IsActive() && (!nearest || remoteness(spot) < remoteness(nearest)))
            nearest = spot;
    return nearest;
}

/// By its side indicator or, when it is too near for one, by a swipe across the sky.
void BringIntoView(Driver& driver, const Component& work) {
    for (const LocationGuiSideSos* indicator : driver.FindAll<LocationGuiSideSos>())
        if (indicator->LocationEventSos()->GetObject().IsInside(work.GetObject()) &&
            TryTap(driver, *indicator))
            return;
    const Camera& camera = driver.Get<Camera>();
    // Work at a positive x is reached by dragging left, from 0.5 to 0.3 of the view's width; other
    // work by dragging right, to 0.7.
    const auto pixel = [&](float x) { return camera.WorldToScreen(camera.ViewportToWorld({x, 0.75f})); };
    driver.Drag(pixel(0.5f), pixel(work.GetTransform().Position().x > 0 ? 0.3f : 0.7f), DragSeconds);
}

void GoToWork(Driver& driver) {
    LocationManager& street = driver.Get<LocationController>().LocationManager();
    const Component* work = FindWork(driver, street);
    if (!work)
        return;
    // Bringing the work into view uses up the move; the next one chooses the work anew.
    if (!work->GetObject().Require<ILocationCharacterTarget>().InCamera()) {
        BringIntoView(driver, *work);
        return;
    }
    const auto* bubble = work->GetObject().GetInChildren<LocationEventSos>();
    if (!TryTap(driver, *work) && !TryTap(driver, *bubble))
        return;
    // The tap may end in the hero being destroyed, so a handle is watched rather than a reference.
    // Running out of time is no error: the move just ends.
    const Handle hero(&street.LocationCharacter());
    (void)driver.WaitUntil([&] { return !hero || !hero->Targets().forced; }, LongestWalkSeconds);
}

/// A move that is due is taken by the signpost.
bool AnswerMove(Driver& driver) {
    const auto& moves = driver.Get<LocationTransitionController>();
    if (!moves.IsTransitionRequired())
        return false;
    const auto* signpost = driver.Find<LocationGuiNextLocationPanel>();
    return signpost && TryTap(driver, *signpost);
}

} // namespace

bool TryTap(Driver& driver, const Component& button) {
    const auto touchable = driver.FindTouchable(button.GetObject());
    if (touchable)
        driver.Tap(touchable->point);
    return touchable.has_value();
}

void AnswerPopup(Driver& driver) {
    // The settings' own buttons lead nowhere, so they are left as a grown-up would leave them.
    if (std::ranges::count(driver.Get<PopupManager>().OpenedPopupIds(), PopupId::Settings) > 0)
        return driver.Back();

    std::optional<Driver::Touchable> choice;
    // A later button replaces the choice only while that is "Close": from Close, Play, Share it
    // takes Play, and from Close alone, Close.
    for (const Driver::Touchable& touchable : driver.Touchables())
        if (touchable.item->GetObject().GetLayer() == Layer::Popup &&
            (!choice || choice->item->Name() == "Close"))
            choice = touchable;
    if (choice)
        driver.Tap(choice->point);
}

void PlayStreetMove(Driver& driver) {
    if (driver.Get<Input>().IsEnabled() && !driver.Get<LevelChanger>().IsLoadingStarted()) {
        if (driver.Get<PopupManager>().IsAnyPopupsOpened())
            AnswerPopup(driver);
        else if (!AnswerMove(driver) && !HangPoster(driver) && !SprayFire(driver) && !CallCrane(driver))
            GoToWork(driver);
    }
    // Reached on every path, so game time passes even when input is off or a level is loading.
    driver.Wait(MomentSeconds);
}

ScenePlayer::Turn StreetPlayer::TakeTurn() {
    const UserData::LocationData& data = _driver.Get<LocationController>().LocationManager().LocationData();
    PlayStreetMove(_driver);
    const Standing now{data.locationId, data.superEventState, data.currentState.activeEvents.size(),
                       data.lastTransitionCompleteGameEvents};
    // The new standing is stored as the old one is compared with it. The first turn compares with
    // a value-initialised tuple, so it can report progress before anything was achieved.
    return {.progressed = std::exchange(_standing, now) != now, .won = {}};
}

void VisitStreet(Driver& driver, LocationId locationId) {
    LevelChanger& levelChanger = driver.Get<LevelChanger>();
    if (!driver.WaitUntil([&] { return !levelChanger.IsLoadingStarted(); }))
        throw std::runtime_error("the scene never stops loading");
    driver.Get<ISessionService>().SetLocation(locationId);
    levelChanger.LoadLevel(LevelId::Locations);
    // One step is made and the load is not awaited; street moves made meanwhile only wait.
    driver.Step();
}

} // namespace wisp
