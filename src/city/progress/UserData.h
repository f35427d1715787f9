#pragma once

#include "framework/ids/EventAccessType.h"
#include "framework/ids/EventId.h"
#include "framework/ids/LocationId.h"

#include <vector>

namespace wisp {

class JsonRecord;

WISP_ENUM(EventState, none, active, completed);

/// How far a location's super event has come: its phone rings, its zones are being played, its repair
/// waits, or it is done.
WISP_ENUM(SuperEventState, start, generated, completedPhase1, completed);

/// The records of the progress file.
namespace UserData {

/// One slot of a cycle.
class EventCurrentStateData {
public:
    EventId eventId = EventId::none;
    EventState eventState = EventState::none;

    EventCurrentStateData() = default;
    EventCurrentStateData(EventId event, EventState state) : eventId(event), eventState(state) {}

    void Map(JsonRecord& json);

    EventAccessType AccessType() const { return _forcedFree ? EventAccessType::free : _eventAccessType; }
    /// `reward` is stored, but `free` lasts only for this run: after a restart the slot asks for its ad
    /// again.
    void SetAccessType(EventAccessType accessType);
    /// As it is stored.
    EventAccessType BaseAccessType() const { return _eventAccessType; }

private:
    EventAccessType _eventAccessType = EventAccessType::free;
    bool _forcedFree = false;
};

/// A location's current cycle.
struct LocationCurrentStateData {
    void Map(JsonRecord& json);

    /// The event's slot, or null.
    EventCurrentStateData* Find(EventId event);

    /// Empty between cycles.
    std::vector<EventCurrentStateData> activeEvents;
};

struct LocationData {
    /// So many watched ads unlock a location.
    static constexpr int UnlockAdsCount = 3;

    void Map(JsonRecord& json);

    LocationId locationId = LocationId::None;
    bool locationOpened = false;
    bool locationVisited = false;
    LocationCurrentStateData currentState;
    bool superEventDemoModeComplete = false;
    SuperEventState superEventState = SuperEventState::start;

    // Only regular cycles and events count. The "real" twins are those that analytics and the ad rules read,
    // and are never the lower.
    int completedGameCircles = 0;
    int realCompletedGameCycles = 0;
    int completedGameEvents = 0;
    int realCompletedGameEvents = 0;

    /// `completedGameEvents` at the last move away from here.
    int lastTransitionCompleteGameEvents = 0;
    int unlockForAdsCounter = 0;
};

struct UserInfo {
    void Map(JsonRecord& json);

    /// The location's record, or null.
    LocationData* Find(LocationId location);

    std::vector<LocationData> locations;
    /// Regular events, over all locations.
    int totalCompletedEventsCount = 0;
    /// The total play time, in seconds, at which the cat's or the storm's zones last started.
    float superCatStartedTime = 0;
    bool chooseLocationVisited = false;
    bool showBannerAtStart = false;
};

} // namespace UserData

} // namespace wisp
