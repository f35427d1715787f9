/*
 * Drives the about screen, the link buttons, the support mail and the credits through a running
 * game, and judges them mostly by the journal of opened URLs. A test puts its settings and
 * bindings in place first, then starts the game and taps or clicks what it has spawned. The
 * journal outlives a restart, so a test that starts more than once compares the whole list or a
 * difference.
 */
#include "engine/base/ContentError.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/storage/AppSettings.h"
#include "engine/text/Label.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/scroll/PagedScrollableArea.h"
#include "kova/KovaDataHolder.h"
#include "services/EmptyScene.h"
#include "services/FixedMonetization.h"
#include "services/compliance/UwgComplianceController.h"
#include "services/credits/AuthorsLabel.h"
#include "services/feedback/FeedbackController.h"
#include "services/gate/ParentalControlInstaller.h"
#include "services/maker/VelmoraScreens.h"
#include "services/maker/VelmoraTeamHolder.h"
#include "support/Journals.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The order matters: the expected URLs are listed in the same order, and the offline test treats
// the first entry differently.
constexpr const char* AboutLinks[] = {"Privacy", "Terms", "MoreApps", "Feedback"};

// The game is not started on construction, so that each test can still change settings and
// bindings.
class MakerTest : public testing::Test {
protected:
    void Start() {
        game.Start();
        EnterEmptyScene(game);
    }
    void OpenAbout() {
        Start();
        game.Spawn(R"({"name": "AboutButton", "template": "Maker/AboutButton", "layer": "Interface"})");
        Tap("AboutButton");
    }
    void Tap(std::string_view name) {
        game->Tap(name);
        game->Wait(1);
    }
    // The argument is one JSON member without outer braces, such as "PublisherButton": {}, and is
    // spliced in behind UIItem. The click goes straight to the component, so the object needs no
    // touchable place on the screen.
    void Click(const std::string& component) {
        game.Spawn(R"({"components": {"UIItem": {}, )" + component + "}}")
            .Require<AbstractButton>()
            .SimulateClick();
        game->Wait(1);
    }
    VelmoraScreens& Screens() { return game->Get<VelmoraScreens>(); }
    PopupManager& Popups() { return game->Get<PopupManager>(); }
    bool InputEnabled() { return game->Get<Input>().IsEnabled(); }

    TestGame game;
};

TEST_F(MakerTest, TheAboutScreenBlocksTheGameUntilItHasFadedAway) {
    OpenAbout();
    // Asking again for the screen that is already open is accepted, while asking for a different
    // one throws.
    Screens().ShowScreen(VelmoraScreenId::AboutVelmora);
    EXPECT_THROW(Screens().ShowScreen(VelmoraScreenId::DebugScreen), ContentError);
    EXPECT_THAT(game->Labels(), Contains("support@example.com"));

    game->Back();
    // The screen counts as closed as soon as Back is pressed, but input stays blocked until the
    // fade is over. The two waits look at 0.25, in the middle of the fade, and at 0.45, after its
    // end.
    EXPECT_FALSE(Screens().IsAnyScreenOpened());
    game->Wait(0.25f);
    EXPECT_FALSE(InputEnabled());
    // The last quad is drawn on top. An alpha strictly between 0 and 255 shows that the fade is
    // still under way.
    EXPECT_THAT(game->Get<RenderSystem>().BuildFrame().Quads().back()[0].color.a,
                testing::AllOf(testing::Gt(0), testing::Lt(255)));
    game->Wait(0.2f);
    EXPECT_TRUE(InputEnabled());
    EXPECT_FALSE(game->FindTouchable("Privacy"));
}

TEST_F(MakerTest, AScreenThatIsReopenedWhileItFadesStays) {
    OpenAbout();
    // Taps the game directly, since the fixture's Tap would wait long enough for the fade to
    // finish before the screen is reopened.
    game->Tap("Back");
    Screens().ShowScreen(VelmoraScreenId::AboutVelmora);
    // Longer than a whole fade, so a closing that had not been called off would have removed the
    // screen by now.
    game->Wait(1);
    EXPECT_TRUE(game->FindTouchable("Privacy"));
    EXPECT_FALSE(InputEnabled());
}

TEST_F(MakerTest, EachButtonOpensItsLink) {
    OpenAbout();
    for (const char* button : AboutLinks)
        Tap(button);
    // ElementsAre also checks order and number, so a button that opened two links would fail. The
    // subject is percent-encoded: %3A is the colon and %20 a space.
    EXPECT_THAT(OpenedUrls(game),
                ElementsAre("https://www.example.com/privacy-policy.html",
                            "https://www.example.com/terms-of-use.html", "https://store.example.com/velmora",
                            StartsWith("mailto:support@example.com?subject=Feedback%3A%20Wisp%20")));
}

TEST_F(MakerTest, OfflineThePopupComesInFrontOfTheScreenAndNothingOpens) {
    game.Set("reachability", "none");
    OpenAbout();
    for (const char* button : AboutLinks) {
        Tap(button);
        ASSERT_EQ(Popups().LastPopupId(), PopupId::LostInternet) << button;
        // The popup covers the screen, so the button that was just tapped can't be reached until
        // the popup closes.
        EXPECT_FALSE(game->FindTouchable(button));
        // This compares pointers, which works because button is copied from the same array. The
        // first round leaves by Back, which must close the popup and not the screen behind it; the
        // others use the Close button.
        if (button == AboutLinks[0])
            game->Back();
        else
            game->Tap("Close");
        game->Wait(1);
        EXPECT_TRUE(Screens().IsAnyScreenOpened());
        EXPECT_FALSE(InputEnabled());
    }
    EXPECT_THAT(OpenedUrls(game), IsEmpty());
}

TEST_F(MakerTest, BehindAGateAWrongAnswerOpensNothing) {
    game.rebind = [](Container& container) {
        container.Bind<FixedMonetization>().As<IMonetizationController>();
        ParentalControlInstaller::Install<MathParentalControl>(container);
    };
    OpenAbout();
    // Each round opens the gate, gives the answer 1 and closes the gate. It relies on no question
    // having the sum 1.
    for (const char* button : AboutLinks)
        for (const char* tap : {button, "Digit1", "Close"})
            Tap(tap);
    EXPECT_THAT(OpenedUrls(game), IsEmpty());

    Tap("Terms");
    // The summands are single digits at positions 0 and 4: "3 + 4" gives 7 and taps Digit7. The
    // sum must be a single digit too, as one button stands for the whole answer.
    const std::string sum = game->Get<IParentalControl>().Question();
    Tap("Digit" + std::to_string(sum[0] - '0' + sum[4] - '0'));
    Tap("Continue");
    // Exactly one link, so the wrong answers before it have left nothing behind that opens later.
    EXPECT_THAT(OpenedUrls(game), ElementsAre(HasSubstr("terms-of-use")));
}

TEST_F(MakerTest, GermanAndTheComplianceModeHaveTheirOwnLegalPages) {
    game.rebind = [](Container& container) {
        container.Bind<UwgComplianceController>().As<IUwgCompliance>();
    };
    Start();
    game->Get<UwgComplianceController>().SetValue(true, "test");
    // The locale is still the default one here, so the German terms page is owed to the compliance
    // mode alone.
    Click(R"("TermsOfUseUrlButton": {})");
    game.Set("locale", "de");
    Start();
    Click(R"("PrivacyPolicyUrlButton": {})");
    EXPECT_THAT(OpenedUrls(game),
                ElementsAre(HasSubstr("/terms-of-use-de.html"), HasSubstr("/privacy-policy-de.html")));
}

TEST_F(MakerTest, OnlyStoreLinksStayShutOnADesktopAndOfflineEachBringsOnePopup) {
    const struct {
        std::string component;
        // How many links the two clicks of a case open together, the first online and the second
        // offline.
        size_t linksOnDesktop;
    } cases[] = {{R"("OpenUrlButton": {"url": "https://example.com"})", 1},
                 {R"("UrlsOpenUrlButton": {"url": "https://example.com"})", 1},
                 {R"("PublisherButton": {})", 1},
                 {R"("YoutubeOpenButton": {})", 1},
                 {R"("AnotherAppsButton": {})", 0},
                 {R"("TarnAnotherAppsButton": {})", 0}};
    game.Set("platform", "desktop");
    for (const auto& [component, linksOnDesktop] : cases) {
        Start();
        // Earlier cases have left their links in the journal, so only the growth counts.
        const size_t before = OpenedUrls(game).size();
        Click(component);
        // Changes the running game only. The next Start has to be online again, or the first click
        // of the following case would open nothing.
        game->Get<AppSettings>().Set("reachability", "none");
        Click(component);
        EXPECT_EQ(OpenedUrls(game).size() - before, linksOnDesktop) << component;
        EXPECT_EQ(Popups().OpenedPopupIds().size(), 1) << component;
    }
}

TEST_F(MakerTest, AMailCarriesTheParentsTextAsWritten) {
    Start();
    auto& feedback = game->Get<FeedbackController>();
    // The braces would be replaced or rejected if the parent's text were itself used as a format
    // pattern.
    const std::string body = feedback.GetFeedbackBody("{1} is no placeholder");
    EXPECT_THAT(body, StartsWith("{1} is no placeholder\n"));
    EXPECT_THAT(body, HasSubstr("Network: Wi-Fi\n"));
    EXPECT_THAT(body, testing::EndsWith("2026-06-01 12:00:00 (UTC+00)"));
    // Text has to be encoded before it goes into the link: a bare & would end the body and turn
    // cc=x into a field of its own, and a bare + can be read as a space.
    feedback.OpenMailTemplate("a@example.com", "1 + 1", "&cc=x");
    EXPECT_THAT(OpenedUrls(game), ElementsAre("mailto:a@example.com?subject=1%20%2B%201&body=%26cc%3Dx"));
}

TEST_F(MakerTest, TheRemoteSupportAddressCountsOnlyIfItIsOnePlainAddress) {
    Start();
    // Replaces the app info in the same running game each time, so the holder must work from the
    // current data and not from an address it kept.
    const auto addressFor = [this](const std::string& remote) {
        Kova::AppInfoData info;
        info.commonInfo.supportEmail = remote;
        game->Get<KovaDataHolder>().SetAppInfoData(info);
        return game->Get<IVelmoraTeamHolder>().GetSupportEmail();
    };
    EXPECT_EQ(addressFor("help+wisp@mail.example.org"), "help+wisp@mail.example.org");
    // Each of these falls back on the built-in address: nothing at all, no @, nothing before the
    // @, two addresses, a query, a percent escape and a trailing line break.
    for (const char* remote : {"", "help", "@example.org", "a@example.org,b@example.org",
                               "a@example.org?bcc=b", "a%0Ab@example.org", "a@example.org\n"})
        EXPECT_EQ(addressFor(remote), "support@example.com") << remote;
}

TEST_F(MakerTest, CreditsSkipWhatIsEmptyAndStackTheRest) {
    // The first category has no members and vanishes. The second keeps its heading, but Role has
    // no members and X has no post name, so neither is shown. In the third the leading empty
    // member is dropped, while the one between A and B stays as a blank line.
    game.WriteResource("Configs/AutorsList.json", R"([
        {"CategoryName": "No members", "Posts": [{"PostName": "Role"}]},
        {"CategoryName": "Heading only", "Posts": [{"PostName": "Role"}, {"Members": ["X"]}]},
        {"CategoryName": "Whole", "Posts": [{"PostName": "Paint", "Members": ["", "A", "", "B"]}]}])");
    OpenAbout();
    std::vector<std::string> texts;
    std::vector<float> gaps;
    float bottom = 0;
    for (const AuthorsLabel* label : game->FindAll<AuthorsLabel>()) {
        // Labels are placed downwards at negative y, so the negated value is the distance from the
        // top. The gap is then this top minus the bottom of the label before, which needs the
        // labels in order from top to bottom.
        const float top = -label->GetTransform().LocalPosition().y;
        texts.push_back(label->GetObject().Require<Label>().Text());
        gaps.push_back(top - bottom);
        bottom = top + label->GetHeight();
    }
    EXPECT_THAT(texts, ElementsAre("Heading only", "Whole", "Paint", "A\n\nB"));
    // Nothing above the first heading, 0.65 before the next category, 0.5 between heading and
    // post, and 0.05 between a post and its members.
    EXPECT_THAT(gaps, testing::Pointwise(testing::FloatNear(1e-4f), {0.0f, 0.65f, 0.5f, 0.05f}));
    const auto& area = *game->Find<PagedScrollableArea>();
    EXPECT_GT(area.ContentLength(), bottom + 1);
    EXPECT_NEAR(area.VisibleAreaLength(), 7.7f, 1e-4f);
}

} // namespace

} // namespace wisp
