/*
 * Turns a location's completed cycles and events into the fill of the bar's segments, and moves
 * the bar in and out of view. Refresh gives each segment a value. A segment that grows calls back
 * into StarAnim, which shows the bar, sends the stars to that segment and hides the bar again.
 * Activation starts with the bar hidden and prepares the panel of the next location if a
 * transition is due.
 */
#include "city/moves/LocationGuiCyclesPanel.h"

#include "city/moves/LocationGuiCycleView.h"
#include "city/moves/LocationTransitionController.h"
#include "city/progress/ILocationService.h"
#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IContentService.h"
#include "framework/util/TransformExtensions.h"
#include "services/analytics/WispEventsSender.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr std::string_view NextLevelPanelPath = "GUI/Icons/Location/{0}/NextLocationPanel";
constexpr int CyclesPerRound = 3;
constexpr int EventsPerCycle = 3;

constexpr float HiddenY = 2.94f;
constexpr float HideDelay = 0.5f;
constexpr float HideSeconds = 1;
constexpr float LinkingSeconds = 0.5f;

constexpr float StarInterval = 0.05f;
constexpr float StarFlightSeconds = 1;
constexpr float StarScaleSeconds = 0.1f;

/// Between cycles, that is the one which has just ended.
float CurrentCyclePart(const UserData::LocationData& data) {
    const auto& slots = data.currentState.activeEvents;
    if (slots.empty()) {
        // With no active events, 7 completed ones give 7 % 3 = 1, a third of the segment. A
        // multiple of 3 means that the cycle is complete, so 6 gives 1 and not 0.
        const int events = data.completedGameEvents % EventsPerCycle;
        return events == 0 ? 1 : static_cast<float>(events) / EventsPerCycle;
    }
    const auto completed =
        std::ranges::count(slots, EventState::completed, &UserData::EventCurrentStateData::eventState);
    return static_cast<float>(completed) / static_cast<float>(slots.size());
}

} // namespace

WISP_COMPONENT(LocationGuiCyclesPanel);

void LocationGuiCyclesPanel::Describe(Fields& fields) {
    fields.Required("cycleViews", _cycleViews)
        .Required("stars", _stars)
        .Required("progressView", _progressView)
        .Required("nextLocationPanelParent", _nextLocationPanelParent)
        .Injected(_wispEventsSender)
        .Injected(_contentService)
        .Injected(_locationService)
        .Injected(_sessionService)
        .Injected(_transitionController)
        .Injected(_preferences);
}

void LocationGuiCyclesPanel::OnActivate() {
    // Comes before the early returns, so the bar starts hidden whether or not a transition is due.
    HideImmediate();
    if (!_transitionController->IsTransitionRequired())
        return;
    const auto path = fmt::format(NextLevelPanelPath, NameOf(_transitionController->TransitionLocation()));
    // A location without a template gets no panel, and the parent is not switched on.
    if (!Services().HasTemplate(path))
        return;
    LogInfo("instantiate");
    _nextLocationPanelParent->SetActive(true);
    // Kept between activations, so that a second one does not add another copy.
    if (!_nextLocationPanel)
        _nextLocationPanel = &Instantiate(path, _nextLocationPanelParent);
}

void LocationGuiCyclesPanel::Refresh(const UserData::LocationData& locationData, bool returnFromEvent) {
    // Refresh only switches these objects off; nothing here turns them on again.
    if (!IsActive(locationData) || _contentService->BuildType() != BuildType::Freemium) {
        _progressView->SetActive(false);
        _nextLocationPanelParent->SetActive(false);
    }
    if (locationData.completedGameCircles >= CyclesPerRound)
        ReportFullBar();
    // Runs even when the bar has just been switched off, so the segments' stored values keep up.
    RefreshCycleViews(locationData, returnFromEvent);
}

bool LocationGuiCyclesPanel::IsActive(const UserData::LocationData& locationData) const {
    return _locationService->IsSuperEventCompleted(locationData.locationId);
}

void LocationGuiCyclesPanel::ReportFullBar() {
    const LocationId location = _sessionService->SelectedLocation();
    // The flag is stored under the location's name, so the event is sent once for each location
    // and not at every refresh.
    SerializedPrefsBool sent(*_preferences, fmt::format("{}_FillEventSended", NameOf(location)), false);
    if (sent.Value())
        return;
    _wispEventsSender->WispFunnelsEventsGroup().FillProgressBar(location);
    sent.SetValue(true);
}

void LocationGuiCyclesPanel::RefreshCycleViews(const UserData::LocationData& locationData,
                                               bool returnFromEvent) {
    // Between cycles the one just completed still counts as current. With 2 completed and no
    // active events, current is 1: segments 0 and 1 are full, 2 is empty. Once new events are
    // active, current is 2 and that segment shows their share.
    const int empty = locationData.currentState.activeEvents.empty() ? 1 : 0;
    // Before the first cycle this is -1, which leaves every segment empty.
    const int current = (locationData.completedGameCircles - empty) % CyclesPerRound;
    for (int index = 0; LocationGuiCycleView * view : _cycleViews) {
        const float whole = index < current ? 1 : 0;
        // A lower value has no effect on a view, so the zeros of a new round do not empty segments
        // that are still full.
        view->SetValue(index == current ? CurrentCyclePart(locationData) : whole, returnFromEvent);
        ++index;
    }
}

void LocationGuiCyclesPanel::ShowImmediate() {
    _progressView->GetTransform().SetLocalY(0);
}

void LocationGuiCyclesPanel::HideImmediate() {
    Transform& bar = _progressView->GetTransform();
    bar.SetLocalY(HiddenY);
    // The next location's panel waits at the same hidden spot, from which ShowLocationLinking
    // slides it in.
    TransformExtensions::SetLocalXY(_nextLocationPanelParent->GetTransform(), bar.LocalPosition());
}

// Each star calls this at the end of its flight, 0.05 s after the one before.
void LocationGuiCyclesPanel::Hide() {
    _slide.Start(MoveLocalYTo(_progressView->GetTransform(), HiddenY, HideSeconds).Delay(HideDelay));
}

void LocationGuiCyclesPanel::ShowLocationLinking() {
    MoveLocalYTo(_nextLocationPanelParent->GetTransform(), 0, LinkingSeconds);
}

void LocationGuiCyclesPanel::StarAnim(Transform& endWp) {
    ShowImmediate();
    for (float start = 0; Transform * star : _stars) {
        // The stars are reused, so each returns to its parent's origin before it flies.
        star->SetLocalPosition({});
        // The third star starts at 0.1 s, is full size at 0.2 s, shrinks from 1 s and arrives at
        // 1.1 s.
        NewSequence()
            .Insert(start,
                    TransformExtensions::MoveBySpline(*this, *star, endWp.Position(), StarFlightSeconds))
            .Insert(start, ScaleTo(*star, 1, StarScaleSeconds))
            .Insert(start + StarFlightSeconds - StarScaleSeconds, ScaleTo(*star, 0, StarScaleSeconds))
            .OnComplete([this] { Hide(); });
        start += StarInterval;
    }
}

// Empties the segments for a new round, which SetValue cannot do because it ignores lower values.
void LocationGuiCyclesPanel::ForceResetProgressBar() {
    for (LocationGuiCycleView* view : _cycleViews)
        view->ForceReset();
}

} // namespace wisp
