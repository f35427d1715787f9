/*
 * Declares the service that answers questions about locations and events and takes reports of
 * visits, completions and new cycles. Progress itself lives in the user's records, while tuning,
 * rewards and cycle generation sit in collaborators reached through pointers. Those pointers start
 * as null, so nothing that needs one may be called before they are filled in.
 */
#pragma once

#include "city/progress/ILocationService.h"
#include "engine/core/Service.h"
#include "framework/ids/LocationRewardId.h"

namespace wisp {

class IAnalyticsUserProperties;
class IContentService;
class IDebugService;
class IMonetizationController;
class Preferences;
class RewardsController;

namespace GameSettings {
class Settings;
}
namespace Generators {
class Generator;
}
namespace UserData {
class User;
}

class LocationService : public Service, public ILocationService, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    int TotalCompletedEventsCount() const override;
    // Const covers the service alone: the record comes back writable, and a change made through it
    // reaches the progress file only with User::Save.
    UserData::LocationData* GetLocationData(LocationId locationId) const override;
    ContentType GetLocationContentType(LocationId locationId) const override;
    bool IsPhoneActive(LocationId locationId) const override;
    bool IsSuperEventCompleted(LocationId locationId) const override;
    void SetLocationVisited(LocationId locationId) override;
    void SetSuperEventState(LocationId locationId, SuperEventState superEventState) override;
    void LocationComplete(LocationId locationId) override;
    void LocationGenerateCycle(LocationId locationId) override;
    // Slots live by value in a location's activeEvents vector, so a pointer to one must not be
    // kept across a change of that vector.
    UserData::EventCurrentStateData* GetEventData(EventId eventId) const override;
    void CompleteEvent(EventId eventId) override;

    /// After the last location comes the first again.
    static LocationId GetNextLocation(LocationId currentLocation);
    /// Drops every subscriber of OnGenerateCircle.
    void ResetGenerateCircleEvent() { OnGenerateCircle.Clear(); }
    void SetLocationOpen(LocationId locationId);
    /// Whether the decoration's location has completed the cycles that the tuning asks for it.
    bool IsRewardActive(LocationRewardId rewardId) const;

private:
    void CreateRewardFlags(LocationId locationId);
    // Const although it takes a writable record: what may change belongs to the caller's data, not
    // to the service's own fields.
    void RestoreSuperEventSlot(UserData::LocationData& data) const;
    void ReportCycleNumber() const;

    IContentService* _contentService = nullptr;
    UserData::User* _user = nullptr;
    GameSettings::Settings* _settings = nullptr;
    RewardsController* _rewardsController = nullptr;
    Generators::Generator* _generator = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    IDebugService* _debug = nullptr;
    IAnalyticsUserProperties* _analyticsUserProperties = nullptr;
    Preferences* _preferences = nullptr;
};

} // namespace wisp
