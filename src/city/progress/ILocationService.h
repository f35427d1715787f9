#pragma once

#include "city/progress/UserData.h"
#include "engine/base/Event.h"
#include "framework/ids/ContentType.h"

namespace wisp {

/// The player's progress through the city. Every change is saved before its call returns.
///
/// A location or event that the tuning or the progress does not know is logged and changes nothing.
class ILocationService {
public:
    /// After a cycle was generated and saved; the flag tells whether it is the super event's.
    Event<LocationId, bool> OnGenerateCircle;
    /// After a cycle was emptied, with the same flag. A super event's state is not `completed` yet.
    Event<LocationId, bool> OnCompleteCircle;
    /// Before the event is counted.
    Event<EventId> OnCompleteEvent;

    virtual ~ILocationService() = default;

    virtual int TotalCompletedEventsCount() const = 0;
    /// Never null for a playable location, and good for the whole run.
    virtual UserData::LocationData* GetLocationData(LocationId locationId) const = 0;
    /// `Ads` while the location has still to be unlocked by watching ads, otherwise `Free`.
    virtual ContentType GetLocationContentType(LocationId locationId) const = 0;
    /// Whether the phone rings: before the super event, and between cycles.
    virtual bool IsPhoneActive(LocationId locationId) const = 0;
    virtual bool IsSuperEventCompleted(LocationId locationId) const = 0;

    /// To be called on entering a location, before its cycle is read: it also gives a super event that is
    /// under way its slot back, should that have been lost.
    virtual void SetLocationVisited(LocationId locationId) = 0;
    virtual void SetSuperEventState(LocationId locationId, SuperEventState superEventState) = 0;
    /// Closes the current cycle, if there is one.
    virtual void LocationComplete(LocationId locationId) = 0;
    virtual void LocationGenerateCycle(LocationId locationId) = 0;

    /// The event's slot in its location's current cycle, or null. It ends with the cycle: ask again rather
    /// than keep it.
    virtual UserData::EventCurrentStateData* GetEventData(EventId eventId) const = 0;
    /// Does nothing unless the event has an active slot. The last one closes the cycle.
    virtual void CompleteEvent(EventId eventId) = 0;
};

} // namespace wisp
