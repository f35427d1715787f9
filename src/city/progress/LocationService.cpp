/*
 * Keeps the player's progress in each location and changes it only through calls that save. At the
 * start it mends loaded cycles and creates missing reward flags. After that a cycle is generated,
 * its events are completed one by one, and the last of them closes it, which pays the reward and
 * raises the count of cycles. Super events share the same slots but stay out of the ordinary
 * counts and have a state of their own. Slots live inside the current cycle, so pointers to them
 * end when it is replaced or cleared.
 */
#include "city/progress/LocationService.h"

#include "city/progress/PlayableLocations.h"
#include "city/progress/PutsAdsFirst.h"
#include "city/progress/RewardsController.h"
#include "city/progress/User.h"
#include "city/progress/generators/Generator.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IAnalyticsUserProperties.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IMonetizationController.h"

#include <algorithm>

namespace wisp {

using GameSettings::LocationSettings;
using UserData::EventCurrentStateData;
using UserData::LocationData;

namespace {

bool IsCompleted(const EventCurrentStateData& slot) {
    return slot.eventState == EventState::completed;
}

/// A file may be well-formed and still hold a cycle that no play could finish.
void MendCycle(LocationData& data, const LocationSettings& settings) {
    // A value without a name is no known state, so the super event starts over.
    if (NameOf(data.superEventState).empty())
        data.superEventState = SuperEventState::start;

    // Any other slot has no spot in this street, or none that could be won now.
    const auto belongs = [&](EventId event) {
        // The super event counts as long as it is not completed; any other event must be listed
        // for this location.
        return event == settings.superEvent ? data.superEventState != SuperEventState::completed
                                            : std::ranges::count(settings.events, event) > 0;
    };
    UserData::LocationCurrentStateData sound;
    // Keeps the first slot of each event and drops later duplicates, along with slots that are
    // neither active nor completed.
    for (const EventCurrentStateData& slot : data.currentState.activeEvents)
        if (belongs(slot.eventId) && !sound.Find(slot.eventId) &&
            (slot.eventState == EventState::active || IsCompleted(slot)))
            sound.activeEvents.push_back(slot);
    // A cycle closes when an active slot is completed, so one with no active slot left would stay
    // open for good. If one slot is completed and the other was dropped above, the list is cleared
    // and the phone can ring again. An empty list passes too, harmlessly.
    if (std::ranges::all_of(sound.activeEvents, IsCompleted))
        sound.activeEvents.clear();
    data.currentState = std::move(sound);
}

} // namespace

void LocationService::Describe(Fields& fields) {
    fields.Injected(_contentService)
        .Injected(_user)
        .Injected(_settings)
        .Injected(_rewardsController)
        .Injected(_generator)
        .Injected(_monetizationController)
        .Injected(_debug)
        .InjectedIfBound(_analyticsUserProperties)
        .Injected(_preferences);
}

void LocationService::Initialize() {
    _debug->Log("LocationService Inicialize", IDebugService::White);
    for (const LocationId locationId : PlayableLocations) {
        // Mending relies on every playable location having data. A location without settings is
        // left as it was loaded.
        if (const LocationSettings* settings = _settings->GetLocationSettings(locationId))
            MendCycle(*GetLocationData(locationId), *settings);
        CreateRewardFlags(locationId);
    }
}

void LocationService::CreateRewardFlags(LocationId locationId) {
    const std::string key = RewardsController::SimpleRewardsKey(locationId);
    // Existing flags win, so the conversion from the cycle count happens once for a location and
    // never overwrites what was stored later.
    if (_preferences->HasKey(key)) {
        _debug->Log(fmt::format("InvetoryFindFor {}:{}", NameOf(locationId), _preferences->GetString(key)),
                    IDebugService::White);
        return;
    }

    const LocationSettings* settings = _settings->GetLocationSettings(locationId);
    if (!settings)
        return;
    const int cycles = GetLocationData(locationId)->completedGameCircles;
    std::string flags;
    // One mark for each reward, in the order of the settings. With 3 cycles done and rewards due
    // on 1, 3 and 5, the first two are owned and the last is not.
    for (const auto& reward : settings->rewards)
        flags += cycles >= reward.rewardOnCycle ? RewardsController::Owned : RewardsController::NotOwned;
    _preferences->SetString(key, flags);
    _debug->Log(fmt::format("Update: Convert inventory for {}:{}", NameOf(locationId), flags),
                IDebugService::Green);
}

int LocationService::TotalCompletedEventsCount() const {
    return _user->UserInfo().totalCompletedEventsCount;
}

LocationData* LocationService::GetLocationData(LocationId locationId) const {
    LocationData* data = _user->UserInfo().Find(locationId);
    if (!data)
        LogError("Ненайдена локация с id = {}", NameOf(locationId));
    return data;
}

ContentType LocationService::GetLocationContentType(LocationId locationId) const {
    if (_contentService->IsUnlockAll())
        return ContentType::Free;
    const LocationSettings* settings = _settings->GetLocationSettings(locationId);
    const LocationData* data = GetLocationData(locationId);
    // Missing settings or progress leave the location free rather than locked behind ads.
    if (!settings || !data)
        return ContentType::Free;

    const LocationAvailabilitySettings& availability = settings->locationAvailabilitySettings;
    const ContentType tuned = PutsAdsFirst(_monetizationController->MonetizationType())
                                  ? availability.adsContentType
                                  : availability.subContentType;
    // All three must hold. With ads switched off the location is free whatever the counter says,
    // since nobody could watch the ads to open it.
    const bool isLocked = tuned == ContentType::Ads && _contentService->AdsEnabled() &&
                          data->unlockForAdsCounter < LocationData::UnlockAdsCount;
    return isLocked ? ContentType::Ads : ContentType::Free;
}

bool LocationService::IsPhoneActive(LocationId locationId) const {
    const LocationData* data = GetLocationData(locationId);
    return data &&
           (data->superEventState == SuperEventState::start || data->currentState.activeEvents.empty());
}

bool LocationService::IsSuperEventCompleted(LocationId locationId) const {
    const LocationData* data = GetLocationData(locationId);
    return data && data->superEventState == SuperEventState::completed;
}

bool LocationService::IsRewardActive(LocationRewardId rewardId) const {
    const LocationSettings* settings = _settings->GetLocationSettings(rewardId);
    const LocationData* data = settings ? GetLocationData(settings->locationId) : nullptr;
    // Data is looked up only when settings were found, so testing data covers both pointers.
    return data && std::ranges::any_of(settings->rewards, [&](const auto& reward) {
               return reward.locationRewardId == rewardId &&
                      data->completedGameCircles >= reward.rewardOnCycle;
           });
}

LocationId LocationService::GetNextLocation(LocationId currentLocation) {
    // Counts up by enum value, so the playable locations must have consecutive values in the order
    // of play. After the last one it starts again from the first.
    return currentLocation == PlayableLocations.back()
               ? PlayableLocations.front()
               : static_cast<LocationId>(static_cast<int>(currentLocation) + 1);
}

void LocationService::SetLocationOpen(LocationId locationId) {
    if (LocationData* data = GetLocationData(locationId)) {
        data->locationOpened = true;
        _user->Save();
    }
}

void LocationService::SetLocationVisited(LocationId locationId) {
    if (LocationData* data = GetLocationData(locationId)) {
        data->locationVisited = true;
        // Done before the save, so the visit and the restored slot are stored together.
        RestoreSuperEventSlot(*data);
        _user->Save();
    }
}

// Only winning that slot ends a super event, so without it the street would be dead for good. It is lost
// when the app is killed between the two saves of CompleteEvent, or when the cycle is closed by hand.
void LocationService::RestoreSuperEventSlot(LocationData& data) const {
    // Before these states the slot has not been handed out, and after them it is no longer needed.
    if (data.superEventState != SuperEventState::generated &&
        data.superEventState != SuperEventState::completedPhase1)
        return;
    const LocationSettings* settings = _settings->GetLocationSettings(data.locationId);
    if (!settings)
        return;
    const EventCurrentStateData* slot = data.currentState.Find(settings->superEvent);
    // A completed slot is replaced as well, because the state says the event has not been won. The
    // whole list is replaced, so the super event stands alone in its cycle.
    if (!slot || slot->eventState != EventState::active)
        data.currentState.activeEvents = {{settings->superEvent, EventState::active}};
}

void LocationService::SetSuperEventState(LocationId locationId, SuperEventState superEventState) {
    if (LocationData* data = GetLocationData(locationId)) {
        data->superEventState = superEventState;
        _user->Save();
    }
}

void LocationService::LocationGenerateCycle(LocationId locationId) {
    const LocationSettings* settings = _settings->GetLocationSettings(locationId);
    LocationData* data = GetLocationData(locationId);
    if (!settings || !data)
        return;

    Generators::Cycle cycle = _generator->Generate(*settings, *data);
    // Replaces the old slots, so any pointer from GetEventData is void from here on.
    data->currentState.activeEvents = std::move(cycle.slots);
    _user->Save();
    // Raised after the save, so listeners find the new cycle already in place.
    OnGenerateCircle(locationId, cycle.isSuperEvent);
}

EventCurrentStateData* LocationService::GetEventData(EventId eventId) const {
    const LocationSettings* settings = _settings->GetLocationSettings(eventId);
    LocationData* data = settings ? GetLocationData(settings->locationId) : nullptr;
    return data ? data->currentState.Find(eventId) : nullptr;
}

void LocationService::CompleteEvent(EventId eventId) {
    EventCurrentStateData* slot = GetEventData(eventId);
    // A second report of the same event stops here, so nothing is counted twice.
    if (!slot || slot->eventState != EventState::active)
        return;
    slot->eventState = EventState::completed;
    // Listeners see the slot completed, but the totals still without this event.
    OnCompleteEvent(eventId);

    // Both lookups succeeded inside GetEventData, or there would have been no slot.
    const LocationSettings& settings = *_settings->GetLocationSettings(eventId);
    LocationData& data = *GetLocationData(settings.locationId);
    // Has to be asked before LocationComplete empties the list. A cycle that holds the super event
    // adds nothing to the totals; in any other, each event raises them by one, for example from 8
    // to 9.
    if (!data.currentState.Find(settings.superEvent)) {
        ++_user->UserInfo().totalCompletedEventsCount;
        ++data.completedGameEvents;
        ++data.realCompletedGameEvents;
    }
    // Closing the cycle clears the list and with it the slot, so from here on only the event id
    // may be used.
    if (std::ranges::all_of(data.currentState.activeEvents, IsCompleted))
        LocationComplete(settings.locationId);
    // Set after the cycle has closed, and stored by the save below.
    if (eventId == settings.superEvent)
        data.superEventState = SuperEventState::completed;
    _user->Save();
}

void LocationService::LocationComplete(LocationId locationId) {
    _debug->Log("LocationService: COMPLETED");
    const LocationSettings* settings = _settings->GetLocationSettings(locationId);
    LocationData* data = GetLocationData(locationId);
    // An empty cycle has been closed already, or never began; a repeated call must not pay a
    // second reward.
    if (!settings || !data || data->currentState.activeEvents.empty())
        return;

    // Read before the list is cleared, since both the counting and the event need it.
    const bool isSuperEvent = data->currentState.Find(settings->superEvent) != nullptr;
    if (!isSuperEvent) {
        // The reward is given before the count rises, so the controller still finds the number of
        // cycles without this one.
        _rewardsController->AddReward(locationId);
        _debug->Log("!isSuperEvent");
        ++data->completedGameCircles;
        ++data->realCompletedGameCycles;
        ReportCycleNumber();
    }
    data->currentState.activeEvents.clear();
    // The slots are gone by now, so a listener that asks for the phone finds it ringing. The save
    // comes after, and takes in whatever listeners changed in the progress.
    OnCompleteCircle(locationId, isSuperEvent);
    _user->Save();
}

void LocationService::ReportCycleNumber() const {
    if (!_analyticsUserProperties)
        return;
    // Summed over the player's whole progress, with the cycle just counted included.
    const int cycles = _user->TotalRealCompletedGameCycles();
    _analyticsUserProperties->SetPropertyValue(AnalyticsUserPropertyId::CycleNumber, std::to_string(cycles));
}

} // namespace wisp
