/*
 * Provides the shared fixture for tests of stored progress: it runs a TestGame whose monetisation
 * and content services are replaced by one object that the test can edit. Start launches the game
 * and selects a location, and the helpers then work on that location, so they need a Start before
 * them. Generating a cycle and completing its events goes through LocationService, as does reading
 * the resulting data. Progress to be loaded is written encrypted before the start.
 */
#pragma once

#include "city/progress/LocationService.h"
#include "city/progress/RewardsController.h"
#include "city/progress/User.h"
#include "engine/storage/Preferences.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/util/Encoding.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

/// The game with its own tuning, under a monetisation type and a flavour that the test chooses.
class ProgressGame : public testing::Test, public Owner {
protected:
    static constexpr const char* ProgressFile = "AppCache/UserData.dat";

    // One object answers for both interfaces and reads its fields on each call, so a test can
    // change the terms while the game runs.
    struct Terms : IMonetizationController, IContentService {
        // The type needs wisp:: because the member function of the same name hides it in this
        // struct. In front of :: the lookup skips functions, so the enumerators can do without.
        wisp::MonetizationType type = MonetizationType::TeacherApproved;
        wisp::BuildType flavour = BuildType::Freemium;
        bool unlockAll = false;
        bool adsEnabled = true;

        wisp::MonetizationType MonetizationType() const override { return type; }
        wisp::MonetizationType ForceMonetizationType() const override { return type; }
        bool TeacherApproved() const override { return type == MonetizationType::TeacherApproved; }
        bool TeacherApprovedBannerDisabled() const override { return TeacherApproved(); }
        void SetForcedType(wisp::MonetizationType forced) override { type = forced; }

        wisp::BuildType BuildType() const override { return flavour; }
        bool IsUnlockAll() const override { return unlockAll; }
        bool AdsEnabled() const override { return adsEnabled; }
    };

    ProgressGame() {
        // A test that assigns rebind itself drops this binding.
        game.rebind = [this](Container& container) {
            container.BindInstance(terms).As<IMonetizationController, IContentService>();
        };
    }

    /// Starts, or starts again, with that location selected.
    void Start(LocationId selected = LocationId::Avenue) {
        // The location is selected after the start because the session service belongs to the
        // started game. It is also remembered here for Data, Cycle and the others.
        game.Start().Get<ISessionService>().SetLocation(selected);
        location = selected;
    }
    void StartPastTheSuperEvent(LocationId selected = LocationId::Avenue) {
        Start(selected);
        // With the super event marked completed, the next generated cycle is an ordinary one.
        Locations().SetSuperEventState(selected, SuperEventState::completed);
    }
    void StoreProgress(std::string_view json) { game.WriteData(ProgressFile, EncryptToBase64(json)); }

    // The services are looked up on each call, so after another Start these accessors reach the
    // current game. A reference kept from before it would not.
    LocationService& Locations() { return game->Get<LocationService>(); }
    RewardsController& Rewards() { return game->Get<RewardsController>(); }
    Preferences& Prefs() { return game->Get<Preferences>(); }
    // The pointer is not checked, so Start must have selected a location first.
    UserData::LocationData& Data() { return *Locations().GetLocationData(location); }

    std::vector<EventId> Cycle() {
        std::vector<EventId> events;
        for (const auto& slot : Data().currentState.activeEvents)
            events.push_back(slot.eventId);
        return events;
    }
    std::vector<EventId> NextCycle() {
        Locations().LocationGenerateCycle(location);
        return Cycle();
    }
    std::vector<EventId> PlayCycle() {
        // The ids are copied before the first is completed, so the loop does not walk a list that
        // CompleteEvent may change.
        std::vector<EventId> events = NextCycle();
        for (const EventId event : events)
            Locations().CompleteEvent(event);
        return events;
    }

    // Declared before the game and so destroyed after it, because the game's container refers to
    // this object.
    Terms terms;
    TestGame game;
    LocationId location = LocationId::None;
};

} // namespace wisp
