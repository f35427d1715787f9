#pragma once

#include "city/progress/Settings.h"
#include "city/progress/UserData.h"
#include "framework/core/SerializedPrefs.h"

#include <span>

namespace wisp {

class IMonetizationController;

namespace Generators {

struct Cycle {
    std::vector<UserData::EventCurrentStateData> slots;
    bool isSuperEvent = false;
};

/// Chooses the events of one location's cycles.
class AbstractSessionGenerator : public Service {
public:
    void Describe(Fields& fields) override;

    /// The super event alone if a round is beginning, which moves its state on; otherwise regular events,
    /// some of them behind an ad.
    Cycle Generate(const GameSettings::LocationSettings& settings, UserData::LocationData& data);

protected:
    virtual std::vector<EventId> GenerateLocation(const GameSettings::LocationSettings& settings,
                                                  const UserData::LocationData& data) = 0;

    /// A random pick that repeats nothing of the previous cycle, and may therefore come out short.
    std::vector<EventId> GenerateCommon(const GameSettings::LocationSettings& settings);
    void SavePreviousCycleEvents(LocationId location, std::span<const EventId> events);

private:
    SerializedPrefsString PreviousCycleEventsPrefs(LocationId location) const;
    void KeepOneOf(std::span<const EventId> group, std::vector<EventId>& candidates);
    void SetRewardedEvents(Cycle& cycle, const UserData::LocationData& data);

    IMonetizationController* _monetizationController = nullptr;
    Preferences* _preferences = nullptr;
};

/// Its first three cycles are fixed: they introduce the game.
class SessionGeneratorAvenue : public AbstractSessionGenerator {
    std::vector<EventId> GenerateLocation(const GameSettings::LocationSettings& settings,
                                          const UserData::LocationData& data) override;
};

class SessionGeneratorSuburb : public AbstractSessionGenerator {
    std::vector<EventId> GenerateLocation(const GameSettings::LocationSettings& settings,
                                          const UserData::LocationData&) override {
        return GenerateCommon(settings);
    }
};

class SessionGeneratorDocks : public AbstractSessionGenerator {
    std::vector<EventId> GenerateLocation(const GameSettings::LocationSettings& settings,
                                          const UserData::LocationData&) override {
        return GenerateCommon(settings);
    }
};

} // namespace Generators

} // namespace wisp
