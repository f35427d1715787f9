/*
 * Plays the game under each monetization type and checks its ads against a table of expected
 * rules. A Referee listens to scene loads and shown ads while the automatic player wins events;
 * what a win makes due is judged when the next scene has loaded. The parameterised tests run each
 * row with ads that fill, offline on cached data, and at the Suburb's gate. The remaining tests
 * cover a rewarded ad closed early, the build flavours, and networks that fail.
 */
#include "support/Monetization.h"

#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "city/progress/ILocationService.h"
#include "city/progress/User.h"
#include "city/progress/UserData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdsServices.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"
#include "kova/monetization/ContentServiceInstaller.h"
#include "platform/standins/ads/TestAdCard.h"
#include "support/DataServer.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

// The round ends when the selected street has this many completed events.
constexpr int EventsInARound = 9;

// One row of expectations, for one monetization type.
struct Rules {
    MonetizationType type;
    /// Slots that an ad opens: in the Avenue's even and odd cycles, and in any other street's.
    int gatedEven, gatedOdd, gatedElsewhere;
    /// An interstitial follows every so many wins; 0 for never.
    int winsPerInterstitial;
    // Whether a visit to the Suburb brings up the popup that asks for ads.
    bool suburbGate;
};

using enum MonetizationType;
// AdsPriorityInter, for example, gates one slot in the Avenue's even cycles, none in its odd ones
// and one elsewhere, has an interstitial after every win, and gates the Suburb.
constexpr Rules AllRules[] = {
    {Unknown, 1, 1, 1, 3, false},          {AdsPriority, 1, 1, 2, 2, true},
    {SubPriority, 1, 1, 1, 3, false},      {NoAds, 0, 0, 0, 0, false},
    {TeacherApproved, 0, 0, 0, 0, false},  {CustomPriority1, 0, 0, 0, 1, false},
    {CustomPriority2, 1, 1, 2, 2, false},  {AdsPriorityInter, 1, 0, 1, 1, true},
    {AdsPriorityReward, 2, 2, 1, 9, true},
};

/// Plays the game and holds what it does against one row of rules.
class Referee : public Owner {
public:
    Referee(Driver& driver, const Rules& rules)
        : _driver(driver), _rules(rules), _progress(driver.Get<ILocationService>()) {
        driver.Get<LevelChanger>().OnEndLoad.Subscribe(this, &Referee::SceneLoaded);
        driver.Get<IAdvertismentController>().OnShowed.Subscribe(this, &Referee::AdShown);
    }

    void PlayARound() {
        GamePlayer player(_driver);
        const ISessionService& session = _driver.Get<ISessionService>();
        // One event at a time, so that the count is read after each win and from the street
        // selected by then.
        do {
            player.Play(1, [&](EventId event) { Won(session.SelectedLocation(), event); });
        } while (_progress.GetLocationData(session.SelectedLocation())->completedGameEvents < EventsInARound);

        EXPECT_EQ(_driver.Get<AudioMixer>().ListenerVolume(), 1);
        // Shows that the gate was really met during the round, or never met where the rules have
        // none.
        EXPECT_EQ(_adsOpenedEvents > 0, _rules.gatedEven > 0);
    }

    int Interstitials() const { return _interstitials; }

private:
    void SceneLoaded(LevelId level) {
        if (level == LevelId::Gameplay)
            CheckGatedSlots();
        // Taken and cleared at once, so a win is judged at the first scene load after it and not
        // again at later ones.
        if (const auto due = std::exchange(_interstitialDue, std::nullopt)) {
            EXPECT_EQ(_driver.Get<IAdsServices>().EndGameAdsShowed(), *due);
        }
    }

    void CheckGatedSlots() {
        const ISessionService& session = _driver.Get<ISessionService>();
        const EventId event = session.SelectedEvent();
        // Set before the return for super events, because Won reads it for them too.
        _openedByAd = _progress.GetEventData(event)->BaseAccessType() == EventAccessType::reward;
        if (IsSuperEvent(event))
            return;
        const UserData::LocationData& street = *_progress.GetLocationData(session.SelectedLocation());
        // After 0 or 2 finished cycles the even rule holds, after 1 or 3 the odd one.
        const int inAvenue = street.realCompletedGameCycles % 2 == 0 ? _rules.gatedEven : _rules.gatedOdd;
        EXPECT_EQ(std::ranges::count(street.currentState.activeEvents, EventAccessType::reward,
                                     &UserData::EventCurrentStateData::BaseAccessType),
                  street.locationId == LocationId::Avenue ? inAvenue : _rules.gatedElsewhere);
        // An event opened by an ad must have that ad's tag equal to its own name; for any other
        // event the tag must not match.
        EXPECT_EQ(_lastTag == NameOf(event), _openedByAd) << NameOf(event);
        _adsOpenedEvents += _openedByAd;
    }

    void Won(LocationId location, EventId event) {
        const int wins = _progress.GetLocationData(location)->realCompletedGameEvents;
        // With a rule of 3, wins 3 and 6 are due and win 4 is not. The test for 0 must come first,
        // or the remainder would divide by zero. An event that was opened by an ad has no
        // interstitial after it.
        _interstitialDue = _rules.winsPerInterstitial > 0 && !IsSuperEvent(event) && !_openedByAd &&
                           wins % _rules.winsPerInterstitial == 0;
        // Forgets the ad that opened this event, so it cannot vouch for the next one.
        _lastTag.clear();
    }

    void AdShown(const std::string&, AdType adType, const std::string& tag) {
        if (adType == AdType::Banner)
            return;
        _lastTag = tag;
        // Ads other than banners count as interstitials when they carry no tag.
        _interstitials += tag.empty();
    }

    Driver& _driver;
    Rules _rules;
    ILocationService& _progress;
    std::string _lastTag;
    // Empty when there is no win to judge; false is checked as strictly as true, and means that no
    // ad may have been shown.
    std::optional<bool> _interstitialDue;
    bool _openedByAd = false;
    int _adsOpenedEvents = 0;
    int _interstitials = 0;
};

/// The sample server's zones as built-in data, so that no request slows the run.
void UseNetworks(TestGame& game, const std::string& script) {
    game.Set("ads", script);
    game.WriteResource("KOVA/Android/MediationData.json",
                       LoopbackServer::SampleFile("velmora/" + SampleFiles::Mediation).body);
    game.WriteResource("KOVA/Android/AppInfo.json",
                       R"({"MediationModulesStatuses": {"ThirdPartyAds": true}})");
}

bool SuburbAsksForAds(Driver& driver) {
    VisitStreet(driver, LocationId::Suburb);
    driver.Wait(1);
    return driver.Get<PopupManager>().LastPopupId() == PopupId::SuburbOpenForAds;
}

bool LeavesByTheBackButton(Driver& driver) {
    // The condition acts as well as looks: each try answers a popup and taps Back if it is there,
    // until the street menu is reached.
    return driver.WaitUntil([&] {
        AnswerPopup(driver);
        if (driver.FindTouchable("Back"))
            driver.Tap("Back");
        return driver.GetWorld().SceneName() == "MenuChoose";
    });
}

class EveryType : public testing::TestWithParam<Rules> {
protected:
    TestGame game;
};

TEST_P(EveryType, ARoundKeepsItsRulesWithNetworksThatFill) {
    UseMonetizationType(game, GetParam().type);
    UseNetworks(game, "fill");
    Referee referee(game.Start(), GetParam());
    referee.PlayARound();
    // Where every win calls for an interstitial, several must really have been shown, beyond the
    // check made at each scene load.
    if (GetParam().winsPerInterstitial == 1) {
        EXPECT_GT(referee.Interstitials(), 3);
    }
}

TEST_P(EveryType, ARoundKeepsItsRulesOfflineOnCachedData) {
    {
        // This run only fills the cache. The server is gone at the closing brace, and the next run
        // has neither its address nor a connection, so the type can come only from what was
        // stored.
        DataServer server;
        server.Patch(SampleFiles::Monetization,
                     fmt::format(R"({{"List": [], "Default": {{"MonetizationType": "{}"}}}})",
                                 NameOf(GetParam().type)));
        game.Set("dataServer", server.Url());
        game.Start();
        FinishDownloads(game);
    }
    game.Set("dataServer", "");
    game.Set("reachability", "none");
    Referee(game.Start(), GetParam()).PlayARound();
}

TEST_P(EveryType, GatesTheSuburbOrNot) {
    UseMonetizationType(game, GetParam().type);
    EXPECT_EQ(SuburbAsksForAds(game.Start()), GetParam().suburbGate);
}

// Names each case after its type, so a failure or a test filter shows which row is meant.
INSTANTIATE_TEST_SUITE_P(Monetization, EveryType, testing::ValuesIn(AllRules),
                         [](const auto& info) { return std::string(NameOf(info.param.type)); });

TEST(LocationChoice, UnderCustomPriority2TheSuburbsPanelOpensOnlyForAnAdThatIsWatchedToItsReward) {
    TestGame game;
    UseMonetizationType(game, CustomPriority2);
    UseNetworks(game, "fill");
    ASSERT_TRUE(game.Start().WaitUntil(
        [&] { return game->Get<IAdvertismentController>().IsAvailable(AdType::Rewarded); }, 65));
    game->Get<UserData::User>().UserInfo().chooseLocationVisited = true;
    game->Get<ISessionService>().SetLocation(LocationId::Suburb);
    game->Get<LevelChanger>().LoadLevel(LevelId::MenuChoose);
    const TestAdCard& card = game->Get<TestAdCard>();

    // The early close comes first because it must leave the player in the menu, where the second
    // round taps the Suburb again.
    for (const bool toTheReward : {false, true}) {
        game->Wait(3);
        ASSERT_TRUE(game->WaitUntil(
            [&] { return game->Get<IAdvertismentController>().IsAvailable(AdType::Rewarded); }, 58));
        game->Tap("Suburb");
        // In the first round this waits for an ad whose reward is still pending, in the second for
        // one whose reward no longer is.
        ASSERT_TRUE(game->WaitUntil([&] { return card.IsShown() && card.IsRewardPending() != toTheReward; }));
        game->Tap("CloseAd");
        game->Wait(5);
        EXPECT_EQ(game->GetWorld().SceneName(), toTheReward ? "Locations" : "MenuChoose");
    }
}

TEST(Flavours, PremiumGatesNothingAndAdsOnlyAllThatFreemiumDoes) {
    for (const BuildType flavour : {BuildType::Premium, BuildType::AdsOnly}) {
        TestGame game;
        // Installs the content services of this flavour; it has to be set before Start.
        game.rebind = [flavour](Container& app) { ContentServiceInstaller::InstallBindings(app, flavour); };
        UseMonetizationType(game, AdsPriority);
        UseNetworks(game, "fill");
        const Owner listener;
        int ads = 0;
        game.Start().Get<IAdvertismentController>().OnShowed.Subscribe(&listener, [&] { ++ads; });

        GamePlayer(*game).Play(4);

        EXPECT_EQ(ads > 0, flavour == BuildType::AdsOnly);
        EXPECT_EQ(SuburbAsksForAds(*game), flavour == BuildType::AdsOnly);
    }
}

TEST(BadAds, LeaveTheGameAudibleAndPlayableUntilAGoodOneComes) {
    for (const char* script : {"fail", "silent", "failToShow"}) {
        SCOPED_TRACE(script);
        TestGame game;
        UseMonetizationType(game, AdsPriorityReward);
        UseNetworks(game, script);

        // Two of the first cycle's three events need an ad.
        EXPECT_THROW(GamePlayer(game.Start()).Play(3), std::runtime_error);
        EXPECT_EQ(game->Get<AudioMixer>().ListenerVolume(), 1);
        EXPECT_TRUE(game->WaitUntil([&] { return game->Get<Input>().IsEnabled(); }));
        // After the failure a person must still be able to get out to the street menu.
        EXPECT_TRUE(LeavesByTheBackButton(*game));

        // A zone that is still waiting for its answer is not asked again in this run.
        game.Set("ads", "fill");
        GamePlayer(game.Start()).Play(2);
    }
}

} // namespace
} // namespace wisp
