#pragma once

#include "engine/core/Service.h"
#include "framework/ids/ContentType.h"
#include "framework/ids/EventId.h"
#include "framework/ids/LocationId.h"
#include "framework/ids/LocationRewardId.h"

namespace wisp {

class FileManager;
class JsonRecord;

struct LocationAvailabilitySettings {
    void Map(JsonRecord& json);

    /// Under the monetisation types that put ads first.
    ContentType adsContentType = ContentType::Free;
    /// Under all others.
    ContentType subContentType = ContentType::Free;
};

/// The city's tuning table.
namespace GameSettings {

struct LocationRewardSettings {
    void Map(JsonRecord& json);

    LocationRewardId locationRewardId = LocationRewardId::none;
    /// A player who has no reward flags yet owns it after so many regular cycles.
    int rewardOnCycle = 0;
};

struct LocationSettings {
    void Map(JsonRecord& json);

    LocationId locationId = LocationId::None;
    LocationAvailabilitySettings locationAvailabilitySettings;
    int minEventsPerGameCycle = 0;
    int maxEventsPerGameCycle = 0;
    EventId superEvent = EventId::none;
    /// The pool of regular events.
    std::vector<EventId> events;
    /// In the order in which they are earned.
    std::vector<LocationRewardSettings> rewards;
};

struct LocationsSettings {
    void Map(JsonRecord& json);

    std::vector<LocationSettings> locations;
};

/// Reads the table once. A lookup that finds nothing is logged and answers null.
class Settings : public Service {
public:
    static constexpr std::string_view LocationsFilePath = "Settings/Locations";

    void Describe(Fields& fields) override;

    const LocationSettings* GetLocationSettings(LocationId locationId) const;
    /// The row that lists the event in its pool, or else as its super event.
    const LocationSettings* GetLocationSettings(EventId eventId) const;
    const LocationSettings* GetLocationSettings(LocationRewardId rewardId) const;
    bool IsSuperEvent(EventId eventId) const;

private:
    void OnInjected() override;

    bool CheckLoaded() const;
    template <class Test>
    const LocationSettings* FindRow(Test matches) const;

    FileManager* _files = nullptr;
    std::optional<LocationsSettings> _locationsSettings;
};

} // namespace GameSettings

} // namespace wisp
