/*
 * Builds the list of events for a location's next cycle and marks some of them as reward slots.
 * Generate either spends a waiting super event or asks the location's own GenerateLocation for
 * regular events, and then hands the finished slots to SetRewardedEvents. The common pick depends
 * on a list stored per location in the preferences: GenerateCommon reads it to avoid repeats and
 * overwrites it with its own result, so each call affects the next.
 */
#include "city/progress/generators/SessionGenerator.h"

#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/json/JsonRecord.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/StringExtensions.h"

#include <algorithm>
#include <array>

namespace wisp::Generators {

namespace {

using enum EventId;

// A cycle has at most one event of each of these groups.
constexpr std::array LiftEventsGroup{Loc3Ravo, Loc3Zeno, Loc3Quin};
constexpr std::array StockEventsGroup{Loc3StockPart1, Loc3StockPart2, Loc3StockPart3};

constexpr std::array AvenueFirstCycles{
    std::array{Loc1Tibbo, Loc1Odo, Loc1SchoolBuilding},
    std::array{Loc1Murko, Loc1Bellby, Loc1PostBuilding},
    std::array{Loc1PostBox, Loc1Bench, Loc1Sign},
};

// An upper limit, since SetRewardedEvents stops when the slots run out. With AdsPriorityInter the
// Avenue alternates: 0 completed cycles give 1, 1 gives 0, 2 gives 1.
int RewardedEventsCount(MonetizationType type, const UserData::LocationData& data) {
    const bool isAvenue = data.locationId == LocationId::Avenue;
    switch (type) {
    case MonetizationType::Unknown:
    case MonetizationType::SubPriority:
        return 1;
    case MonetizationType::AdsPriority:
    case MonetizationType::CustomPriority2:
        return isAvenue ? 1 : 2;
    case MonetizationType::AdsPriorityInter:
        return isAvenue && data.realCompletedGameCycles % 2 != 0 ? 0 : 1;
    case MonetizationType::AdsPriorityReward:
        return isAvenue ? 2 : 1;
    default:
        return 0;
    }
}

} // namespace

void AbstractSessionGenerator::Describe(Fields& fields) {
    fields.Injected(_monetizationController).Injected(_preferences);
}

Cycle AbstractSessionGenerator::Generate(const GameSettings::LocationSettings& settings,
                                         UserData::LocationData& data) {
    if (data.superEventState == SuperEventState::start) {
        // Moving the state on makes this a one-time result: the next call yields regular events
        // unless the state is set to start again. This path leaves the stored previous events
        // alone.
        data.superEventState = SuperEventState::generated;
        return {.slots = {{settings.superEvent, EventState::active}}, .isSuperEvent = true};
    }

    Cycle cycle;
    for (const EventId event : GenerateLocation(settings, data))
        cycle.slots.emplace_back(event, EventState::active);
    SetRewardedEvents(cycle, data);
    return cycle;
}

std::vector<EventId>
AbstractSessionGenerator::GenerateCommon(const GameSettings::LocationSettings& settings) {
    // The + 1 lets the maximum itself be drawn.
    const int count = Rng().Range(settings.minEventsPerGameCycle, settings.maxEventsPerGameCycle + 1);

    std::vector<EventId> candidates = settings.events;
    const std::string previous = PreviousCycleEventsPrefs(settings.locationId).Value();
    // Text that does not parse counts as no previous events.
    for (const EventId event : TryParseJson<std::vector<EventId>>(previous).value_or(std::vector<EventId>{}))
        std::erase(candidates, event);

    // Groups are thinned before the trim, so that the trim counts only events that can stay. With
    // 5 candidates, two of them lift events, 4 remain, and a count of 3 then removes one more.
    // Thinning afterwards could leave fewer than count.
    KeepOneOf(LiftEventsGroup, candidates);
    KeepOneOf(StockEventsGroup, candidates);
    // The clamp to 0 ends the loop on an empty list even if the settings give a negative count.
    while (std::ssize(candidates) > std::max(count, 0))
        ListExtensions::RemoveRandomItem(candidates, Rng());

    SavePreviousCycleEvents(settings.locationId, candidates);
    return candidates;
}

void AbstractSessionGenerator::KeepOneOf(std::span<const EventId> group, std::vector<EventId>& candidates) {
    std::vector<EventId> members;
    std::ranges::copy_if(group, std::back_inserter(members),
                         [&](EventId event) { return std::ranges::count(candidates, event) > 0; });
    if (members.empty())
        return;

    // Picks among the members still present, so one dropped as a repeat cannot displace the
    // others.
    const EventId kept = Rng().Pick(members);
    for (const EventId member : members)
        if (member != kept)
            std::erase(candidates, member);
}

void AbstractSessionGenerator::SetRewardedEvents(Cycle& cycle, const UserData::LocationData& data) {
    // These pointers stay valid only while cycle.slots does not grow, so every slot must be added
    // before this call. Taking a pointer out of the list as it is drawn keeps a slot from being
    // chosen twice.
    std::vector<UserData::EventCurrentStateData*> freeSlots;
    for (auto& slot : cycle.slots)
        freeSlots.push_back(&slot);

    const int count = RewardedEventsCount(_monetizationController->MonetizationType(), data);
    for (int i = 0; i < count && !freeSlots.empty(); ++i)
        ListExtensions::RemoveRandomItem(freeSlots, Rng())->SetAccessType(EventAccessType::reward);
}

void AbstractSessionGenerator::SavePreviousCycleEvents(LocationId location, std::span<const EventId> events) {
    std::vector<int> numbers;
    for (const EventId event : events)
        numbers.push_back(static_cast<int>(event));
    // Events are stored by number, so renumbering EventId changes what a saved list means.
    PreviousCycleEventsPrefs(location).SetValue(ToJsonText(numbers));
}

SerializedPrefsString AbstractSessionGenerator::PreviousCycleEventsPrefs(LocationId location) const {
    return {*_preferences, "PREVIOUS_EVENTS_" + ToUpper(NameOf(location)), ""};
}

std::vector<EventId> SessionGeneratorAvenue::GenerateLocation(const GameSettings::LocationSettings& settings,
                                                              const UserData::LocationData& data) {
    // A negative count becomes a huge index here and so also takes the common path.
    const auto index = static_cast<size_t>(data.completedGameCircles);
    if (index >= AvenueFirstCycles.size())
        return GenerateCommon(settings);

    const auto& events = AvenueFirstCycles[index];
    // Only the last of them is followed by a random pick.
    if (&events == &AvenueFirstCycles.back())
        SavePreviousCycleEvents(settings.locationId, events);
    return {events.begin(), events.end()};
}

} // namespace wisp::Generators
