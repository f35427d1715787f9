#pragma once

#include "framework/ids/ContentType.h"
#include "framework/ids/EventAccessType.h"
#include "framework/ids/EventId.h"
#include "framework/ids/LocationEventLauchType.h"
#include "framework/ids/LocationId.h"
#include "services/analytics/groups/FunnelsEventsGroup.h"

namespace wisp {

/// The moments of this game. Unlike its base, it reports every start of a screen.
class WispFunnelsEventsGroup : public FunnelsEventsGroup {
public:
    /// Unless forced, not twice in a row for one location.
    void FocusLocationPanel(LocationId location, bool force);
    void SelectLocationPanel(LocationId location, ContentType contentType);
    /// A panel that leads nowhere yet.
    void SelectLocationPanel(LocationId location);

    void ClickOnPhone() { LogEvent("PhoneClick"); }
    void ShowGiftPopup() { LogEvent("Gift"); }
    void ActivateMinigame(LocationEventLauchType launchType, EventAccessType accessType);
    void FillProgressBar(LocationId location);
    void TransitionToNextLocation(LocationId location);

    // A super event's first phase, in the street.
    void SuperMinigame1Start(LocationId location) { LogGameplay(location, "Super1", "start"); }
    void SuperMinigame1Interrupt(LocationId location) { LogGameplay(location, "Super1", "back"); }
    void SuperMinigame1Finish(LocationId location) { LogGameplay(location, "Super1", "finish"); }

    // Its second phase, in the repair scene.
    void StartSuperMinigame(LocationId location) { LogGameplay(location, "Super2", "start"); }
    void InterruptSuperMinigame(LocationId location) { LogGameplay(location, "Super2", "back"); }
    void EndSuperMinigame(LocationId location) { LogGameplay(location, "Super2", "finish"); }

    void StartMinigame(LocationId location, EventId event) { LogGameplay(location, NameOf(event), "start"); }
    void InterruptMinigame(LocationId location, EventId event) {
        LogGameplay(location, NameOf(event), "back");
    }
    void EndMinigame(LocationId location, EventId event) { LogGameplay(location, NameOf(event), "finish"); }

private:
    void LogScreenStart(const std::string& screenId) override { LogEvent(screenId); }
    void LogGameplay(LocationId location, std::string_view event, std::string_view stage);

    LocationId _previousLocation = LocationId::None;
};

} // namespace wisp
