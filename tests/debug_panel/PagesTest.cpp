/*
 * Works the debug panel through its own widgets: it opens pages, presses captions and reads the
 * labels, then checks what the game did in answer. The tests at the top each look at one feature,
 * such as the log, the analytics overlay or the grid of ad zones. The parameterized ones sweep
 * over the widgets and the popups' buttons once for each scene. They go back to that scene before
 * each use, so that a widget that leads elsewhere does not disturb the next.
 */
#include "PanelGame.h"
#include "ads/mediation/IMediationTestSuiteController.h"
#include "debug_panel/pages/AdsDebugPanel.h"
#include "debug_panel/widgets/DebugLogView.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/graphics/Screen.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"
#include "framework/core/ISessionService.h"
#include "framework/logging/IDebugService.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/Journals.h"
#include "support/LogCapture.h"
#include "support/Monetization.h"

#include <fmt/core.h>
#include <map>

namespace wisp {
namespace {

using PagesTest = PanelGame;

// Pages are opened by these names, so they must match the panel letter for letter. A page that is
// not listed here is left out of every sweep.
const std::vector<std::string> Pages{
    "Settings",  "Scenes", "Popups",   "AppInfo",       "Logs",
    "Analytics", "Ads",    "Gameplay", "Asset Bundles", "Custome Module Example"};

TEST_F(PagesTest, EveryPageScrollsToItsLastWidgetInBothLayouts) {
    game.Set("development", "true");
    for (const bool portrait : {false, true}) {
        // Resizes the screen while the services are being bound, before the panel chooses its
        // layout. A square of 800 by 800 counts as horizontal, and 800 by 1280 as vertical.
        game.rebind = [portrait](Container& container) {
            container.Resolve<Screen>().Resize(800, portrait ? 1280 : 800);
        };
        StartInMenu();
        EXPECT_EQ(Panel().PanelOrientationValue() == PanelOrientation::Vertical, portrait);
        for (const std::string& name : Pages) {
            const Object& last = OpenPage(name).Items().back()->GetObject();
            // Scrolls to the very end; the last widget's label must then be among those on the
            // screen.
            last.GetInParents<PagedScrollableArea>()->SetValue(1);
            EXPECT_THAT(game->Labels(), testing::Contains(last.GetInChildren<Label>()->ShownText())) << name;
        }
    }
}

TEST_F(PagesTest, TheLogIsBuiltOnlyWhileItShowsAndFollowsTheTags) {
    StartEnabled();
    auto& log = game->Get<IDebugService>();
    // The page has not been opened yet, so the label has to be searched for among inactive objects
    // too.
    const auto& lines =
        *Panel().CurrentPanelView().logsPanelData.debugLogView->GetObject().GetInChildren<Label>(
            Search::IncludeInactive);
    OpenPage("Logs");
    log.Log("probe", "first");
    // The caption tells the state before the press, so this switches the tag on.
    Press("PROBE: disabled");
    Press("Close panel");
    // Logged while the panel is closed: the label must keep its old text until the page opens
    // again, and then show the newer line first.
    log.Log("probe", "second");
    EXPECT_THAT(lines.Text(), testing::Not(testing::HasSubstr("second")));
    OpenPage("Logs");
    EXPECT_THAT(lines.Text(), testing::ContainsRegex("second.*first"));
    Press("PROBE: enabled");
    // The probe tag was the only one switched on, so without it no line is left.
    EXPECT_EQ(lines.Text(), "");
}

TEST_F(PagesTest, TheTestCrashComesOnlyAfterAYes) {
    StartEnabled();
    OpenPage("Logs");
    Press("Send Crashlytics test crash");
    // A crash that ignored the answer would throw here and end the test.
    game->Tap("No");
    game->Step();
    Press("Send Crashlytics test crash");
    // The exception may come from the tap or from the step after it, so both are in the watched
    // statement. The extra parentheses keep the macro from taking the comma as the end of its
    // argument.
    EXPECT_THROW((game->Tap("Yes"), game->Step()), std::runtime_error);
    EXPECT_THAT(JournalOf(game, "crashes").back().dump(), testing::HasSubstr("Test exception"));
}

TEST_F(PagesTest, AnalyticsLinesAreFilteredAndFollowIntoTheOverlay) {
    StartEnabled();
    // Logged before the page is opened, so the page must also show earlier lines.
    game->Get<IDebugService>().Log("analytics", "Funnels=early");
    OpenPage("Analytics");
    EXPECT_TRUE(Shows("Funnels=early"));
    Press("Funnels module: enabled");
    EXPECT_FALSE(Shows("Funnels=early"));
    for (int i = 0; i < 8; ++i)
        Press("Opacity -");
    Press("Opacity +");
    EXPECT_TRUE(Shows("Opacity: 0.05"));
    Press("Log overlay: disabled");
    Press("Close panel");
    // Logged with the panel closed, so only the overlay can show it.
    game->Get<IDebugService>().Log("analytics", "FTUE=late");
    EXPECT_TRUE(Shows("FTUE=late"));
    // It lies over the game, which still takes every touch there.
    const auto& overlay = Panel().CurrentPanelView().analyticsPanelData.commonAnalyticsLogView->GetObject();
    ASSERT_TRUE(overlay.IsActive());
    EXPECT_FALSE(game->FindTouchable(overlay));
}

TEST_F(PagesTest, APopupThatNeedsAStreetIsRefusedElsewhere) {
    StartEnabled();
    // Created before the press, so that it catches the refusal.
    LogCapture log;
    OpenPage("Popups");
    Press("StartGameCycle popup");
    EXPECT_TRUE(log.Has("StartGameCycle opens only in a street"));
    // A refusal must leave nothing half done: no popup is open and input is not left blocked.
    EXPECT_FALSE(game->Get<PopupManager>().IsAnyPopupsOpened());
    EXPECT_TRUE(IsInputEnabled());
}

TEST_F(PagesTest, TheCacheTimerShowsZeroBeforeTheFirstPass) {
    game.Set("development", "true");
    // Starts and opens the page by hand, without a step in between, because the timer must be read
    // before the first caching pass. The assertion on the repeat time below confirms that none has
    // run.
    game.Start();
    Panel().SetState(true);
    for (auto* page : game->FindAll<AbstractDebugModule>())
        if (page->ModuleName() == "Ads")
            Panel().ModuleView().Show(*page);
    ASSERT_EQ(game->Get<IMediationTestSuiteController>().CacheRepeateTime(), 0);
    EXPECT_TRUE(Shows("Cache timer: 0/0"));
}

TEST_F(PagesTest, TheGridFiltersLoadsAndShowsZones) {
    game.Set("ads", "fill");
    UseMonetizationType(game, MonetizationType::AdsPriority);
    game.WriteResource("KOVA/Android/AppInfo.json",
                       R"({"MediationModulesStatuses": {"ThirdPartyAds": true}})");
    // Two zones of one network but of different ad types, so the type filter separates them and
    // the network filter shows both. The files must exist before the game starts.
    game.WriteResource("KOVA/Android/MediationData.json", R"({
        "AdaptersData": {"AdMobAdapterData": {"AppId": "app"}},
        "AdTypesData": [
            {"AdType": "Banner", "ZonesData": [{"Network": "AdMob", "ZoneId": "strip"}]},
            {"AdType": "Interstitial", "ZonesData": [{"Network": "AdMob", "ZoneId": "card"}]}]})");
    StartEnabled();
    game->Wait(4);
    OpenPage("Ads");
    // The grid starts with the filter by ad type, set to the type that strip belongs to.
    EXPECT_TRUE(Shows("strip"));
    EXPECT_FALSE(Shows("card"));
    Pick("AdTypes", "Networks");
    // The network filter starts on CrosspromoFeatured, which has no zone in this data, so the grid
    // is empty until AdMob is picked.
    EXPECT_FALSE(Shows("strip"));
    Pick("CrosspromoFeatured", "AdMob");
    EXPECT_TRUE(Shows("strip") && Shows("card"));
    // Each filter keeps its choice while the other view shows.
    Pick("Networks", "AdTypes");
    EXPECT_TRUE(Shows("strip"));
    EXPECT_FALSE(Shows("card"));
    Pick("AdTypes", "Networks");
    EXPECT_TRUE(Shows("strip") && Shows("card"));

    const auto& face = Panel().GetObject().Find("card")->Require<RectRenderer>();
    EXPECT_EQ(face.GetColor(), AdsDebugPanelZoneButton::EmptyColor);
    // The first press loads the zone and the second shows it. The waits let each finish before the
    // colour is read.
    Press("card");
    game->Wait(0.5f);
    EXPECT_EQ(face.GetColor(), AdsDebugPanelZoneButton::LoadedColor);
    EXPECT_TRUE(Shows("(not active)"));
    Press("card");
    game->Wait(0.5f);
    EXPECT_EQ(face.GetColor(), AdsDebugPanelZoneButton::ShownColor);
    EXPECT_TRUE(game->FindTouchable("CloseAd"));
}

TEST_F(PagesTest, EveryTouchableOfThePanelHasANameOfItsOwn) {
    std::vector<std::string> shared;
    // Counts the touchables of the moment by name and notes each name that occurs more than once,
    // with the page on which it was found.
    const auto findClashes = [&](const std::string& where) {
        std::map<std::string, int> counts;
        for (const auto& touchable : game->Touchables())
            ++counts[touchable.item->GetObject().Name()];
        for (const auto& [name, count] : counts)
            if (count > 1)
                shared.push_back(fmt::format("{}: {}", where, name));
    };
    StartEnabled();
    // The repair scene and a street add their shortcuts to the panel.
    game->Get<ISessionService>().SetLocation(LocationId::Avenue);
    game->Get<ISessionService>().SetEvent(EventId::Loc1Bellby);
    for (const LevelId level : {LevelId::Gameplay, LevelId::Locations}) {
        Load(level);
        game->Wait(3);
        for (const std::string& name : Pages) {
            AbstractDebugModule& page = OpenPage(name);
            findClashes(name);
            // Iterates over a copy, so that a change to the page's list caused by a press cannot
            // break the loop.
            for (DebugWidget* widget : std::vector(page.Items()))
                if (auto* dropDown = dynamic_cast<DebugBaseDropDown*>(widget);
                    dropDown && dropDown->GetObject().IsActive()) {
                    // The options exist as touchables only while the list is open, so names are
                    // compared again here. Picking the value that is already set then closes the
                    // list and changes nothing.
                    Press(dropDown->GetObject());
                    findClashes(name + "/" + dropDown->Name());
                    Choose(dropDown->Values()[dropDown->Value()].caption);
                }
        }
        Press("Close panel");
    }
    EXPECT_THAT(shared, testing::IsEmpty());
}

/// Presses every button and picks every option of every page, each time from one scene.
class EveryWidgetTest : public PanelGame, public testing::WithParamInterface<LevelId> {
protected:
    void ReturnToScene() {
        // The trip is skipped only if the scene is right and no popup is open; in any other case
        // the scene is loaded afresh.
        if (Level() == GetParam() && !game->Get<PopupManager>().IsAnyPopupsOpened())
            return;
        OpenPage("Scenes");
        Press(std::string(NameOf(GetParam())));
        game->Step();
    }

    /// Lets what a widget began run its course, and answers the dialog or closes the popup that it opened.
    void Settle() {
        // Gives a scene change time to begin; otherwise the wait for loading to end could be over
        // before it started.
        game->Wait(0.2f);
        ASSERT_TRUE(game->WaitUntil([&] { return !game->Get<LevelChanger>().IsLoadingStarted(); }));
        if (auto& popups = game->Get<PopupManager>(); popups.IsAnyPopupsOpened()) {
            // Lets the popup finish opening before it is closed, and the second wait lets it go.
            game->Wait(4);
            popups.ClosePopup();
            game->Wait(1);
        }
        // No comes first, so a dialog that offers a choice is declined. Only buttons on the System
        // layer count, since a page or the game may use the same captions.
        for (const char* answer : {"No", "OK", "Yes, close"})
            if (const auto button = game->FindTouchable(answer);
                button && button->item->GetObject().GetLayer() == Layer::System)
                game->Tap(button->point);
    }

    // An empty option means a plain button, for which nothing is chosen after the press. The
    // widget is held by reference across scene changes, so the panel has to outlive them.
    void Use(const std::string& page, DebugWidget& widget, const std::string& option = {}) {
        SCOPED_TRACE(page + "/" + widget.Name() + "/" + option);
        ReturnToScene();
        OpenPage(page);
        Press(widget.GetObject());
        if (!option.empty())
            Choose(option);
        Settle();
    }
};

TEST_P(EveryWidgetTest, CanBeUsed) {
    game.Set("development", "true");
    game.Start();
    game->Step();
    for (const std::string& page : Pages)
        for (DebugWidget* widget : std::vector(OpenPage(page).Items())) {
            // Each option of a list is used in a round of its own, with the scene restored in
            // between. Widgets that are neither lists nor buttons are passed over.
            if (auto* dropDown = dynamic_cast<DebugBaseDropDown*>(widget)) {
                // The ads page shows one of its two filters at a time.
                if (!dropDown->GetObject().IsActiveSelf())
                    Shows("AdTypes") ? Pick("AdTypes", "Networks") : Pick("Networks", "AdTypes");
                for (const DebugOption& option : dropDown->Values())
                    Use(page, *dropDown, option.caption);
            } else if (dynamic_cast<AbstractDebugButton*>(widget)) {
                Use(page, *widget);
            }
        }
}

TEST_P(EveryWidgetTest, APopupsOwnButtonsWorkFarFromHome) {
    game.Set("development", "true");
    game.Start();
    game->Step();
    const auto buttons = [&] {
        auto all = game->Touchables();
        // Drops the touchables of the panel and the scene, so that only the popup's own buttons
        // are pressed.
        std::erase_if(all,
                      [](const auto& each) { return each.item->GetObject().GetLayer() != Layer::Popup; });
        return all;
    };
    // The parental gate has a whole keypad; its first keys stand for the rest.
    constexpr size_t MostButtons = 4;
    // The popup is opened anew for each button, because a press may close it or leave the scene.
    // The count starts at 1 to allow a first look and is then set from what was found.
    for (DebugWidget* popup : OpenPage("Popups").Items())
        for (size_t index = 0, count = 1; index < count; ++index) {
            SCOPED_TRACE(popup->Name());
            ReturnToScene();
            OpenPage("Popups");
            Press(popup->GetObject());
            // Some popups show their button only after several seconds of story.
            game->Wait(10);
            const auto found = buttons();
            // Read again in each round, so a popup without buttons ends after one round and a
            // shorter list is never read past its end.
            count = std::min(found.size(), MostButtons);
            if (index < count)
                game->Tap(found[index].point);
            game->Wait(2);
            Settle();
        }
}

// Makes one run for each LevelId and names it after the scene, so a failure tells where it
// happened.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryWidgetTest, testing::ValuesIn(EnumValues<LevelId>()),
                         [](const auto& scene) { return std::string(NameOf(scene.param)); });

} // namespace
} // namespace wisp
