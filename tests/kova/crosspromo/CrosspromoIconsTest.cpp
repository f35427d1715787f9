/*
 * Runs the cross-promotion icon, its button and the big gift in a whole game fed by a local data
 * server. Changes to the server's files come before Run, which starts the game and waits for the
 * downloads; playing time, forced types and the debug mode are set on the running game afterwards.
 * Results are read mostly from outside: what can be tapped, which addresses were opened, in what
 * order the banner's events came. Several tests restart the game on the same data, so what one
 * pass leaves behind matters to the next.
 */
#include "PromoGame.h"
#include "autoplay/GamePlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "framework/neighbours/IBannerPause.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"
#include "kova/crosspromo/gift/BigIconController.h"
#include "kova/crosspromo/icons/CrosspromoIconButtons.h"
#include "kova/crosspromo/icons/CrosspromoIconDebugMode.h"
#include "kova/crosspromo/icons/IconController.h"

namespace wisp {
namespace {

using namespace testing;
using enum CrosspromoIconType;
using SampleFiles::OfApp;

struct CrosspromoIconsTest : PromoGame {
    void SetSecondsPlayed(float seconds) {
        game->Get<Preferences>().SetFloat("Common.TotalSessionTimer", seconds);
    }
    // The playing time goes into the running game's preferences, so it can be set only after Run.
    // 180 seconds is the least that counts as an experienced player; the first test shows that 179
    // is too few.
    void RunAsOldHand() {
        Run();
        SetSecondsPlayed(180);
    }
    void SetDebugMode(CrosspromoIconDebugMode mode) {
        game->GetWorld().Shared<CrosspromoIconDebug>().mode = mode;
    }
};

TEST_F(CrosspromoIconsTest, AnyOneRuleHidesTheIconsUnlessTheDebugPanelLiftsIt) {
    // Asks three times for the same icon: hidden under all rules, still hidden without the app's
    // rules, shown without the server's rules. The mode is put back at the end, or the next check
    // would begin with a rule lifted.
    const auto expectHidden = [this](std::string_view why) {
        EXPECT_FALSE(Promo().Icon().IsAvailable(Small)) << why;
        SetDebugMode(CrosspromoIconDebugMode::IgnoreAppRules);
        EXPECT_FALSE(Promo().Icon().IsAvailable(Small)) << why;
        SetDebugMode(CrosspromoIconDebugMode::IgnoreServerRules);
        EXPECT_TRUE(Promo().Icon().IsAvailable(Small)) << why;
        SetDebugMode(CrosspromoIconDebugMode::AllKovaRules);
    };
    Run();
    SetSecondsPlayed(179);
    expectHidden("a new player");
    SetSecondsPlayed(180);
    EXPECT_TRUE(Promo().Icon().IsAvailable(Small));
    BeTeacherApproved();
    expectHidden("teacher-approved");
    // Undoes the forced teacher-approved type, so that it cannot be what hides the icon in the
    // cases that follow.
    game->Get<IMonetizationController>().SetForcedType(MonetizationType::Unknown);

    // Each case shuts the icon off at another level: the module for the whole app, the default
    // settings, their list of apps, or the settings of the Small type alone.
    for (const auto& [path, patch] : std::vector<std::pair<std::string, std::string>>{
             {SampleFiles::AppInfo, R"({"MediationModulesStatuses": {"CrosspromoIcon": false}})"},
             {SampleFiles::Icon, R"({"Default": {"Enabled": false}})"},
             {SampleFiles::Icon, R"({"Default": {"ShowInApps": null}})"},
             {SampleFiles::Icon,
              R"({"Default": {"IconTypeSettings": [{"IconType": "Small", "ClickDisable": 1}]}})"}}) {
        // The patch must be in place before the start, since the game reads it from the downloads.
        server.Patch(path, patch);
        RunAsOldHand();
        expectHidden(patch);
        // Puts the sample file back, so that the next case has only its own patch against it.
        server.Answer(path, LoopbackServer::SampleFile("velmora/" + path));
    }
}

TEST_F(CrosspromoIconsTest, AnIconThatATapCouldNotFollowIsShownInNoMode) {
    const std::string refused = "javascript:alert(1)", web = "https://lagoon.example/splash";
    // The address to open has two sources, the app's store address and the icon's special link.
    // `opens` is the one that must win, and empty means that neither will do. In the third case
    // the special link stands in for a refused store address; in the fourth a refused special link
    // leaves the store page in use.
    const struct {
        std::string storeUrl, specialLink, opens;
    } cases[] = {
        {refused, "", ""},
        {refused, "file:///sdcard/lagoon.html", ""},
        {refused, web, web},
        {StorePage(Lagoon), "file:///sdcard/lagoon.html", StorePage(Lagoon)},
    };
    for (const auto& [storeUrl, specialLink, opens] : cases) {
        SCOPED_TRACE(storeUrl + " " + specialLink);
        server.Patch(OfApp(Lagoon, "AppInfo.json"), Json{{"CommonInfo", {{"StoreUrl", storeUrl}}}}.dump());
        // Limits of 50 are far above the one show and one click of each case, so they never decide
        // the result.
        const Json settings{
            {"IconType", "Small"}, {"LimitShow", 50}, {"ClickDisable", 50}, {"SpecialLink", specialLink}};
        server.Patch(SampleFiles::Icon, Json{{"Default", {{"IconTypeSettings", {settings}}}}}.dump());
        RunAsOldHand();
        // IgnoreAllRules comes last and stays on for the Show and Click below. A refused address
        // must therefore open nothing even when no other rule holds the icon back.
        for (const auto mode :
             {CrosspromoIconDebugMode::AllKovaRules, CrosspromoIconDebugMode::IgnoreAllRules}) {
            SetDebugMode(mode);
            EXPECT_EQ(Promo().Icon().IsAvailable(Small), !opens.empty()) << NameOf(mode);
        }
        // Only addresses opened from here on are compared, so that those of earlier cases do not
        // count.
        const size_t before = OpenedUrls(game).size();
        Promo().Icon().Show(Small);
        Promo().Icon().Click(Small);
        const auto opened = OpenedUrls(game);
        const Texts expected = opens.empty() ? Texts{} : Texts{opens};
        EXPECT_EQ(Texts(opened.begin() + before, opened.end()), expected);
    }
}

TEST_F(CrosspromoIconsTest, AButtonTakesItsPlaceAtItsOwnWidthAndCountsItsShows) {
    RunAsOldHand();
    ASSERT_TRUE(game->WaitUntil([this] { return CanTap("Play"); }, 20));
    // Swaps the downloaded icon data for a bakery icon that may be shown once. That single show is
    // what the end of the test relies on, while a ClickDisable of 9 keeps the one tap from
    // mattering.
    game->Get<KovaDataHolder>().SetCrosspromoIconData(*ParseJson<IconData>(R"({"Default": {
        "BundleId": "com.velmora.bakery", "Enabled": true, "ShowInApps": ["com.velmora.wisp"],
        "IconTypeSettings": [{"IconType": "Small", "LimitShow": 1, "ClickDisable": 9}]}})"));
    Object& root =
        game.Spawn(R"({"layer": "Interface", "position": [5, 0, -5], "children": [{"name": "Other"},
        {"name": "Promo", "template": "Crosspromo/IconButton",
         "components": {"SmallIconButton": {"iconSprite": "Icon", "scale": 3, "replacedObject": "Other"}}}]})");
    auto& button = root.Find("Promo")->Require<SmallIconButton>();
    // Spawning alone does not show the button; CheckForShow has to be called first.
    EXPECT_FALSE(CanTap("Promo"));

    EXPECT_TRUE(button.CheckForShow());
    game->Wait(3);
    EXPECT_FALSE(root.Find("Other")->IsActive());
    // The scale of 3 is the width the icon ends up with, whatever the size of its picture.
    EXPECT_NEAR(root.Find("Icon")->Require<SpriteRenderer>().Bounds().Width(), 3, 0.01);
    game->Tap("Promo");
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage(Bakery)));

    const auto x = [&] { return button.GetTransform().LocalPosition().x; };
    // Waits for the button to swing left past -0.05, then checks a second later that it rests at
    // exactly 0. The second round shows that the shake repeats and leaves no drift behind.
    for (int shake = 0; shake < 2; ++shake) {
        EXPECT_TRUE(game->WaitUntil([&] { return x() < -0.05f; }, 11));
        game->Wait(1);
        EXPECT_EQ(x(), 0);
    }

    // LimitShow is 1 and the show above has used it, so after hiding, CheckForShow refuses and the
    // object stays inactive.
    button.Hide();
    game->Wait(0.3f);
    EXPECT_FALSE(button.CheckForShow()) << "its one show is used up";
    EXPECT_FALSE(button.GetObject().IsActive());
}

TEST_F(CrosspromoIconsTest, TheMainMenuAndTheWinPopupHaveAnIconButNotOutOfTheBox) {
    // The first pass has the server, the second has neither server nor cached files and so runs on
    // what ships with the game. Both visit the same two places, and only the first may find an
    // icon there.
    for (const bool served : {true, false}) {
        RunAsOldHand();
        ASSERT_TRUE(game->WaitUntil([this] { return CanTap("Play"); }, 20));
        // The first time, the menu may have come before the downloads.
        game->Get<LevelChanger>().StartLoadLevel(LevelId::MenuMain, true);
        game->Wait(6);
        EXPECT_EQ(CanTap("PromoIcon"), served);

        GamePlayer(*game).Open(EventId::Loc1Tibbo);
        game->Wait(1);
        game->Get<PopupManager>().ShowPopup(PopupId::Win);
        game->Wait(4);
        EXPECT_EQ(CanTap("PromoIcon"), served);

        // The game is quit before its cache is deleted and its server address emptied, so that the
        // next start finds neither.
        game.Quit();
        game.Set("dataServer", "");
        remove_all(game.Data("AppCache/KOVA"));
    }
}

TEST_F(CrosspromoIconsTest, TheGiftComesWhenItIsDueAndHoldsTheBannerBackUntilItIsClosed) {
    // Takes the place of the real banner and writes its calls into the list that the closing
    // callback also uses. One comparison then proves the order across both. It is an Owner too,
    // because the callback needs one.
    struct Banner : IBannerPause, Owner {
        void Pause(const void*) override { events.push_back("pause"); }
        void Resume(const void*) override { events.push_back("resume"); }
        Texts events;
    } banner;
    game.rebind = [&](Container& container) { container.BindInstance(banner).As<IBannerPause>(); };
    const auto tryToShow = [&] {
        return game->Get<IBigIconController>().TryToShow(
            {&banner, [&] { banner.events.push_back("closed"); }});
    };
    RunAsOldHand();
    // The gift is not yet due here. It is ready as soon as the app's rules are ignored, so it is
    // one of those rules that makes it wait.
    EXPECT_FALSE(tryToShow());
    SetDebugMode(CrosspromoIconDebugMode::IgnoreAppRules);
    EXPECT_TRUE(game->Get<BigIconController>().ReadyToShow());
    game->Get<IBigIconController>().SetAvailable(true);

    // The gift was made available in the run before and is shown in this one, after a restart.
    Run();
    ASSERT_TRUE(tryToShow());
    game->Wait(8.5f);
    game->Tap("Download");
    game->Tap("Close");
    // The banner resumes before the caller hears that the gift is closed.
    EXPECT_THAT(banner.events, ElementsAre("pause", "resume", "closed"));
    EXPECT_THAT(OpenedUrls(game), ElementsAre(StorePage(Lagoon)));
    EXPECT_FALSE(tryToShow()) << "it cools down";
    EXPECT_TRUE(Promo().Icon().IsAvailable(WinPopup)) << "on counters of its own";

    // Closed while it is opening, it starts as a closed box the next time.
    BeTeacherApproved();
    // In this mode the gift comes although the app is teacher-approved and the last gift was
    // closed a moment ago.
    SetDebugMode(CrosspromoIconDebugMode::IgnoreServerRules);
    ASSERT_TRUE(tryToShow());
    EXPECT_FALSE(tryToShow()) << "one gift at a time";
    // Above, Download could be tapped after 8.5 seconds, so 7 seconds is still within the opening.
    // Had the second gift gone on from there, 2 more seconds would make 9 and Download could be
    // tapped; that it cannot shows a fresh start.
    game->Wait(7);
    game->Tap("Close");
    ASSERT_TRUE(tryToShow());
    game->Wait(2);
    EXPECT_FALSE(CanTap("Download"));
    game.Quit();
}

TEST_F(CrosspromoIconsTest, TheGiftWaitsUntilNoChangeOfSceneAndNoPopupIsUnderWay) {
    // The fixture answers with an empty mediation file; this test needs the sample one instead.
    server.Answer(SampleFiles::Mediation, LoopbackServer::SampleFile("velmora/" + SampleFiles::Mediation));
    RunAsOldHand();
    GamePlayer(*game).Play(10); // the ninth regular win, whose cycle earns a decoration
    ASSERT_TRUE(game->WaitUntil([this] { return CanTap("Close"); }));
    const LevelChanger& levels = game->Get<LevelChanger>();
    const PopupManager& popups = game->Get<PopupManager>();
    game->Tap("Close");
    Texts seen; // What is under way, frame by frame, once for each change.
    // Stops at the gift or after 1800 steps, so that a gift that never comes fails the comparison
    // instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && (seen.empty() || seen.back() != "gift"); ++frame) {
        game->Step();
        // Everything under way in a frame is joined into one string. A gift over a popup would
        // read "Win gift" and a gift during loading "load gift", and neither fits the expected
        // list. Frames with nothing under way are left out.
        std::string now = levels.IsLoadingStarted() ? "load " : "";
        if (popups.IsAnyPopupsOpened())
            now += std::string(NameOf(popups.LastPopupId())) + " ";
        if (CanTap("Open"))
            now += "gift";
        if (!now.empty() && (seen.empty() || seen.back() != now))
            seen.push_back(now);
        // The reward popup has to be accepted, or it would stay open and hold the gift back.
        if (CanTap("Accept"))
            game->Tap("Accept");
    }
    EXPECT_THAT(seen, ElementsAre("Win ", "load ", "Reward ", "gift"));

    // One that waits is given up when the child leaves the scene first.
    ASSERT_TRUE(game->WaitUntil([this] { return CanTap("Close"); }, 10));
    game->Tap("Close");
    // Moves the wall clock on, so that the gift just closed no longer keeps the next one waiting.
    PassMinutes(6);
    Owner holder;
    // Blocked input keeps the gift waiting: TryToShow accepts it, but it does not open yet.
    game->Get<Input>().Block(holder);
    bool closed = false;
    ASSERT_TRUE(game->Get<IBigIconController>().TryToShow({&holder, [&] { closed = true; }}));
    game->Wait(1);
    game->Get<LevelChanger>().StartLoadLevel(LevelId::MenuChoose, true);
    game->Wait(3);
    // Input is freed before the last wait, so a gift still waiting would have its chance to open.
    // The callback must have run all the same, because the caller counts on hearing the end of
    // each gift it was promised.
    game->Get<Input>().Unblock(holder);
    game->Wait(3);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(CanTap("Open"));
}

} // namespace
} // namespace wisp
