#pragma once

#include "autoplay/StreetPlayer.h"
#include "city/hero/LocationCharacterController.h"
#include "city/progress/ProgressGame.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEvent.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationPhone.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/scroll/PagedScrollableArea.h"
#include "support/Journals.h"

#include <set>

namespace wisp {

/// The real Avenue, with ads that the test scripts and sounds that are only noted. The scenes around it are
/// empty.
class StreetGame : public ProgressGame {
protected:
    using Behavior = LocationCharacterBehaviorID;

    // One object answers for both ad interfaces. A test sets loaded to say whether an ad is ready,
    // and calls reward itself at the moment the ad should pay.
    struct Ads : IAdvertismentController, IAdsServices {
        bool loaded = false;
        bool endGameAdsShowed = false;
        int interstitials = 0;
        std::string rewardTag;
        Callback<> reward;
        /// The ad that was ready fails to open.
        Callback<> unshown;
        // Empty until the game reports an access type, so a report of free differs from no report.
        std::optional<EventAccessType> lastAccess;

        bool IsAvailable(AdType) const override { return loaded; }
        void Show(AdType, const std::string&) override { ++interstitials; }
        // Stores two of the callbacks instead of running them, and drops the unnamed one, so the
        // game stays waiting until the test decides. A second request overwrites the first.
        void ShowRewardThenInterstitial(const std::string& tag, Callback<> callback, Callback<>,
                                        Callback<> unshownCallback) override {
            rewardTag = tag;
            reward = std::move(callback);
            unshown = std::move(unshownCallback);
        }

        void SetLastGameplayAccessType(EventAccessType accessType) override { lastAccess = accessType; }
        bool EndGameAdsShowed() const override { return endGameAdsShowed; }
        bool ShowEndGameAds() override { return false; }
        bool ShowBackButtonAds() override { return false; }
    };

    /// Whatever is played is over at once, except for loops.
    struct Sounds : ISoundManager, IVoiceManager {
        // Keeps duplicates because tests count how often a key was played. The loops below are a
        // plain set of tags, so one stop clears a loop that was started twice.
        std::multiset<std::string> played;
        std::set<std::string> looping;

        // Runs done before returning, for a loop too, so the caller's follow-up happens inside
        // this call.
        void PlaySfx(std::string_view key, std::string_view tag, Callback<> done, bool isLoop,
                     bool) override {
            played.emplace(key);
            if (isLoop)
                looping.emplace(tag);
            done();
        }
        void StopSound(SoundKeyType, std::string_view tag, float) override {
            looping.erase(std::string(tag));
        }
        void ChangeSoundVolume(SoundKeyType, std::string_view, float, float) override {}
        // Voices land in the same tally as effects, so a spoken tip is counted by its key in
        // played.
        void PlayVoice(std::string_view key, std::string_view, Callback<> done, int) override {
            PlaySfx(key, {}, std::move(done), false, false);
        }
        void StopCurrentVoiceAndQueue(bool) override {}
    };

    StreetGame() {
        // The previous function is copied before the assignment and runs first, which keeps the
        // bindings made by the base class. Calling game.rebind inside the lambda instead would
        // call the lambda itself without end.
        game.rebind = [this, bindTerms = game.rebind](Container& container) {
            bindTerms(container);
            container.BindInstance(ads).As<IAdvertismentController, IAdsServices>();
            container.BindInstance(sounds).As<ISoundManager, IVoiceManager>();
        };
        for (const std::string scene : {"Logo", "MenuChoose", "Gameplay"})
            game.WriteResource("Scenes/" + scene + ".json", R"({ "template": "Scenes/Shared/Base" })");
    }

    /// The game ends before what stands in for its services.
    ~StreetGame() override { game.Quit(); }

    void Enter() {
        VisitStreet(*game, location);
        game->Wait(0.1f);
    }
    /// As the repair scene leaves things.
    void ComeBackFrom(EventId event) {
        // Set before the street opens, which shows the event last played on arrival.
        game->Get<ISessionService>().SetEvent(event);
        Enter();
    }
    // Replaces the saved list and notifies nobody, so call it before the street is entered. An
    // empty list leaves no event waiting.
    void SetCycle(const std::vector<EventId>& events) {
        Data().currentState.activeEvents.clear();
        for (const EventId event : events)
            Data().currentState.activeEvents.emplace_back(event, EventState::active);
    }
    /// Starts with these events waiting, the hero idle beside the first, and that in the middle of the view.
    void StartBeside(const std::vector<EventId>& events) {
        // The cycle is written into the data of the fresh start, and only then is the street
        // opened. The list must not be empty, since its front is the event to come back from.
        StartPastTheSuperEvent();
        SetCycle(events);
        ComeBackFrom(events.front());
        AwaitInput();
        Hero().ChangeBehavior(Behavior::Idle);
    }

    // A failed ASSERT returns from this helper alone, so after a timeout the calling test is
    // marked as failed but runs on.
    void AwaitInput() {
        ASSERT_TRUE(game->WaitUntil([&] { return IsInputEnabled(); }, 30));
    }
    bool Reaches(LevelId level, float seconds = 10) {
        const auto& changer = game->Get<LevelChanger>();
        return game->WaitUntil([&] { return changer.CurrentLevel() == level; }, seconds);
    }
    // Tests the condition before each move, so nothing is played if it already holds, and once
    // more after the last of at most 200 moves.
    bool PlayUntil(const std::function<bool()>& condition) {
        constexpr int MostMoves = 200;
        for (int move = 0; move < MostMoves && !condition(); ++move)
            PlayStreetMove(*game);
        return condition();
    }

    bool IsInputEnabled() { return game->Get<Input>().IsEnabled(); }
    PopupId TopPopup() { return game->Get<PopupManager>().LastPopupId(); }
    EventId PickedEvent() { return game->Get<ISessionService>().SelectedEvent(); }
    LocationManager& Street() { return game->Get<LocationController>().LocationManager(); }
    LocationCharacterController& Hero() { return Street().LocationCharacter(); }
    // Dereferences the result, so the event must have a spot in the open street.
    LocationEvent& Spot(EventId event) { return *Street().GetLocationEvent(event); }
    PagedScrollableArea& Scroll() { return Street().ScrollableArea().ScrollableArea(); }
    static float X(const Component& component) { return component.GetTransform().Position().x; }
    // Throws if the object cannot be touched at the moment, so a tap on something hidden or
    // covered fails here instead of hitting whatever lies there.
    Vec2 PixelOf(const Component& component) {
        return game->FindTouchable(component.GetObject()).value().point;
    }
    void Tap(const Component& button) { game->Tap(PixelOf(button)); }
    std::vector<std::string> Funnel() { return SentEvents(game, "Funnels"); }

    // Members of this class are destroyed before the base class that owns the game, hence the Quit
    // in the destructor.
    Ads ads;
    Sounds sounds;
};

} // namespace wisp
