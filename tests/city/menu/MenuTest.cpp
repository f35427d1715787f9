#include "audio/SoundManager.h"
#include "city/menu/MenuChooseScroll.h"
#include "city/menu/MenuMainAnimations.h"
#include "city/street/StreetGame.h"
#include "city/traffic/LocationsCarAnimations.h"
#include "engine/graphics/Renderer.h"
#include "engine/video/VideoPlayer.h"

namespace wisp {
namespace {

// Adds to StreetGame a counting banner, a fixed screen size and shortcuts for opening menu levels
// and reading the choice's pages.
class MenuTest : public StreetGame {
protected:
    struct Banner : IAdvertismentBannerController {
        int starts = 0;
        void Show() override { ++starts; }
    };

    MenuTest() {
        game.setup.resourceFolders.clear();
        game.setup.options.width = 1024;
        game.setup.options.height = 768;
        // The earlier binder is copied into the capture before game.rebind is replaced, so it runs
        // first and the banner is bound after it. Calling game.rebind inside the lambda instead
        // would call the lambda itself without end.
        game.rebind = [this, bindOthers = game.rebind](Container& container) {
            bindOthers(container);
            container.BindInstance(banner).As<IAdvertismentBannerController>();
        };
    }

    // Waits three more seconds once the level is reached, so tests begin after the opening.
    // Time-based checks must count those seconds. A failed ASSERT_TRUE returns from this helper,
    // not from the test that called it.
    void Open(LevelId level) {
        game->Get<LevelChanger>().StartLoadLevel(level, true);
        ASSERT_TRUE(Reaches(level));
        game->Wait(3);
    }
    // Marks the choice as already visited before opening it. Without that the tour would run,
    // turning the pages and keeping input off while the test tries to use them.
    void OpenChoiceOn(LocationId selected) {
        Start(selected);
        game->Get<UserData::User>().UserInfo().chooseLocationVisited = true;
        Open(LevelId::MenuChoose);
    }
    int Page() { return game->Find<MenuChooseScroll>()->CurrentID(); }
    /// Each page's preview, in their order: 'P' plays, 'o' holds its decoder paused, '-' rests.
    std::string Previews() {
        std::string previews;
        // Playing is tested first, so 'o' means a decoder held without playing. With the second
        // page playing and the others at rest the result is "-P-".
        for (const VideoPlayer* preview : game->FindAll<VideoPlayer>())
            previews += preview->IsPlaying() ? 'P' : preview->HoldsDecoder() ? 'o' : '-';
        return previews;
    }
    // Both values are compared exactly, so a shade or zoom still on its way back gives false;
    // callers wait for the animation first.
    bool IsBrightAndUnzoomed() {
        const Object& scene = game->GetWorld().SceneServices().Root();
        return scene.Find("Shade")->Require<Renderer>().Alpha() == 0 &&
               scene.Find("MainCamera")->Require<Camera>().Zoom() == 1;
    }

    Banner banner;
};

TEST_F(MenuTest, TheBannerStartsFromTheSecondLaunchOnAndOnlyAfterTheLogo) {
    // The two rounds are two launches of one game. The banner belongs to the fixture and its count
    // is not reset, so it reads 0 after the first launch and 1 after the second.
    for (const int starts : {0, 1}) {
        Start();
        Open(LevelId::MenuMain);
        EXPECT_EQ(banner.starts, starts);
    }
    // Coming back to the main menu within the same launch must not start the banner again.
    Open(LevelId::MenuChoose);
    Open(LevelId::MenuMain);
    EXPECT_EQ(banner.starts, 1);
}

TEST_F(MenuTest, TheTourIsGivenOnceAndTipsTakeTurns) {
    Start();
    Open(LevelId::MenuChoose);
    // The tour begins on page 0, goes through 1 and 2 and returns, with input off until it is
    // over.
    for (const int page : {1, 2, 0}) {
        EXPECT_FALSE(IsInputEnabled());
        ASSERT_TRUE(game->WaitUntil([&] { return Page() == page; }, 3));
    }
    game->Wait(4);
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_EQ(sounds.played.count("menuChoose_tip1"), 1);
    EXPECT_EQ(sounds.played.count("menuChoose_tip2"), 1);

    Start();
    Open(LevelId::MenuChoose);
    EXPECT_TRUE(IsInputEnabled());
}

TEST_F(MenuTest, TheTipsWaitWhileAPopupIsOpen) {
    OpenChoiceOn(LocationId::Avenue);
    const auto tips = [&] {
        return sounds.played.count("menuChoose_tip1") + sounds.played.count("menuChoose_tip2");
    };
    ASSERT_EQ(tips(), 1u);
    game->Get<PopupManager>().ShowPopup(PopupId::LostInternet);
    game->Wait(25);
    EXPECT_EQ(tips(), 1u);
    game->Tap("Close");
    // The 25 seconds behind the popup do not count towards the next tip. It is still due five
    // seconds after the close and must come within the four that follow.
    game->Wait(5);
    EXPECT_EQ(tips(), 1u) << "the wait goes on where it stood";
    game->Wait(4);
    EXPECT_EQ(tips(), 2u);
}

TEST_F(MenuTest, ThePlaySignPulsesForAnIdleChild) {
    OpenChoiceOn(LocationId::Docks);
    const Transform& sign = game->GetWorld().SceneServices().Root().Find("Docks/Sign")->GetTransform();
    EXPECT_TRUE(game->WaitUntil([&] { return sign.LocalScale().x > 1.1f; }, 3));
}

TEST_F(MenuTest, AStreetPlaysItsWaitingTuneOnlyBetweenCycles) {
    StartPastTheSuperEvent();
    Enter();
    EXPECT_TRUE(game->Get<SoundManager>().IsPlayed("m_avenueWaiting"));
    NextCycle();
    Enter();
    const SoundManager& music = game->Get<SoundManager>();
    EXPECT_FALSE(music.IsPlayed("m_avenueWaiting"));
    // Comparing the two answers for inequality demands that exactly one of the cycle tunes plays,
    // whichever was picked.
    EXPECT_NE(music.IsPlayed("m_avenue1"), music.IsPlayed("m_avenue2"));
}

TEST_F(MenuTest, AFlingTurnsOnePageAndASlowDragSettlesOnTheNearest) {
    OpenChoiceOn(LocationId::Suburb);
    struct Swipe {
        float pixels, seconds;
        int page;
    };
    // Each swipe starts from the page the last one left. 150 pixels in 0.3 seconds is 500 a second
    // and stays on page 1, while 200 in 0.1 is 2000 a second and turns to page 2. The 450 pixel
    // drag is slow but long enough to reach the nearer page 1. The last fling has no page before 0
    // to go to.
    for (const Swipe swipe :
         {Swipe{-150, 0.3f, 1}, {-200, 0.1f, 2}, {450, 1, 1}, {200, 0.1f, 0}, {200, 0.1f, 0}}) {
        game->Drag({512, 300}, {512 + swipe.pixels, 300}, swipe.seconds);
        game->Wait(0.5f);
        EXPECT_EQ(Page(), swipe.page);
        EXPECT_TRUE(IsInputEnabled()) << "a drag is no tap";
    }
}

TEST_F(MenuTest, AsThePagesTurnOnlyOnePreviewAtATimeHoldsItsDecoder) {
    OpenChoiceOn(LocationId::Avenue);
    ASSERT_EQ(Previews(), "P--");
    struct Swipe {
        float pixels, seconds;
        std::string previews;
    };
    // The second drag is short and slow, and settles back on the page that plays.
    for (const Swipe& swipe : {Swipe{-200, 0.1f, "-P-"},
                               {-60, 1, "-P-"},
                               {-200, 0.1f, "--P"},
                               {200, 0.1f, "-P-"},
                               {400, 0.1f, "P--"}}) {
        game->Drag({512, 300}, {512 + swipe.pixels, 300}, swipe.seconds);
        // Checked frame by frame, because two decoders held for a moment during the turn would be
        // gone by the time the row settles.
        for (int frame = 0; frame < 40; ++frame) {
            game->Step();
            EXPECT_LE(std::ranges::count_if(Previews(), [](char preview) { return preview != '-'; }), 1)
                << Previews() << " in frame " << frame;
        }
        EXPECT_EQ(Previews(), swipe.previews);
    }
    for (const VideoPlayer* preview : game->FindAll<VideoPlayer>())
        EXPECT_TRUE(preview->IsPrepared()) << "a preview at rest keeps its picture";
}

TEST_F(MenuTest, TheComingSoonPanelBrightensAgainAndLeadsBackToTheFirstPage) {
    OpenChoiceOn(LocationId::ComingSoonDashy);
    game->Tap("ComingSoonDashy");
    game->Wait(4);
    EXPECT_TRUE(IsBrightAndUnzoomed());
    game->Tap("Close");
    game->Wait(1);
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(IsInputEnabled());
}

TEST_F(MenuTest, ALocationThatIsOpenedByAdsWaitsForItsReward) {
    terms.type = MonetizationType::CustomPriority2;
    OpenChoiceOn(LocationId::Suburb);
    game->Tap("Suburb");
    game->Wait(3);
    EXPECT_EQ(ads.rewardTag, "RewardForLocationSuburb");
    EXPECT_FALSE(game->Get<LevelChanger>().IsLoadingStarted());
    // The test fires the reward callback itself, so the check before it shows that the tap alone
    // loads nothing.
    ads.reward();
    EXPECT_TRUE(game->Get<LevelChanger>().IsLoadingStarted());
}

TEST_F(MenuTest, WithEverythingUnlockedTwoPagesHaveALineOfTheirOwnInPlaceOfTheTips) {
    terms.unlockAll = true;
    for (const auto& [page, line] : {std::pair{LocationId::Suburb, "menuChoose_tip3_eventFire"},
                                     {LocationId::Docks, "v_superEventStormStart"}}) {
        OpenChoiceOn(page);
        // Drops what was heard while the level opened, so the ten seconds that follow must hold
        // the page's line and no tip.
        sounds.played.clear();
        game->Wait(10);
        EXPECT_THAT(sounds.played, testing::ElementsAre(line));
    }
    for (const LocationId silent : {LocationId::Avenue, LocationId::ComingSoonDashy}) {
        OpenChoiceOn(silent);
        sounds.played.clear();
        game->Wait(10);
        EXPECT_THAT(sounds.played, testing::IsEmpty()) << NameOf(silent);
    }
}

TEST_F(MenuTest, TheResidentsPassUntilTheyAreSwitchedOff) {
    Start();
    Open(LevelId::MenuMain);
    // The cars are collected once, when the lambda is made. One counts as driving while it is less
    // than one unit from the middle of the scene.
    const auto anyDrives = [&, cars = game->FindAll<LocationsBaseCarAnimations>()] {
        return std::ranges::any_of(cars, [](const Component* car) { return std::abs(X(*car)) < 1; });
    };
    ASSERT_TRUE(game->WaitUntil(anyDrives, 20));
    game->Find<MenuMainCarAnimation>()->SetSpawnCarEnabled(false);
    // A car already on its way may still cross the middle, so it gets two seconds to clear it. The
    // 30 seconds watched afterwards are longer than the 20 in which a car had to appear before.
    game->Wait(2);
    EXPECT_FALSE(game->WaitUntil(anyDrives, 30));
}

} // namespace
} // namespace wisp
