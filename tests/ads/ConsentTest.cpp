/*
 * Checks that the networks wait for the consent flow, that a failed step is retried, and that no
 * answer means no ads. The consent script is set before a start and can be changed in the running
 * game.
 */
#include "ads/AdsGame.h"
#include "ads/consent/IUMPController.h"

namespace wisp {

namespace {

class Consent : public AdsGame {
protected:
    Consent() { Zones(AdType::Interstitial, {"a"}); }

    IUMPController& Flow() { return game->Get<IUMPController>(); }
    size_t Starts() { return Calls("Initialize").size(); }
};

TEST_F(Consent, TheNetworksStartOnceAfterItHasCompleted) {
    Start();
    // Together the waits make 2.2 seconds, and the start falls within the last 0.4.
    game->Wait(1.8f);
    EXPECT_EQ(Starts(), 0u);
    game->Wait(0.4f);
    EXPECT_EQ(Starts(), 1u);
    EXPECT_EQ(Calls("Update").at(0)["underAgeOfConsent"], true);
    EXPECT_TRUE(Calls("LoadForm").empty());

    // Once completed, a further request sends no update. A reset clears the status but not the
    // completion, so the next request finds a status again without starting the networks twice.
    Flow().RequestConsentInformation();
    EXPECT_EQ(Calls("Update").size(), 1u);
    Flow().ResetConsentInformation();
    EXPECT_EQ(Flow().CurrentStatus(), "Unknown");
    EXPECT_TRUE(Flow().Completed());
    Flow().RequestConsentInformation();
    Settle();
    EXPECT_EQ(Flow().CurrentStatus(), "NotRequired");
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(Consent, AFailedStepIsTriedAgainEveryFiveSeconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"fail", "Failed to update consent information with error: Scripted failure, retry within 5 seconds"},
        {"failToLoadForm", "Failed to load consent form with error: unknown error, retry within 5 seconds"},
        {"failToShowForm",
         "Failed to show consent form with error: Scripted failure, retry within 5 seconds"},
    };
    for (const auto& [script, line] : cases) {
        game.Set("consent", script);
        Start();
        // With game time stopped, the retries must run on real time.
        game->GetWorld().Time().SetScale(0);
        // Two failures by 11.8 seconds and a third by 12.3 fit tries at about 2, 7 and 12.
        game->Wait(11.8f);
        EXPECT_EQ(Logged(line), 2) << script;
        game->Wait(0.5f);
        EXPECT_EQ(Logged(line), 3) << script;

        game->Get<AppSettings>().Set("consent", "required");
        // Longer than the five-second pause, so the retry has put up the form, which then waits
        // for OK.
        game->Wait(5.5f);
        EXPECT_FALSE(Flow().Completed());
        game->Tap("OK");
        Settle();
        EXPECT_TRUE(Flow().Completed());
        EXPECT_EQ(Flow().CurrentStatus(), "Required");
    }
    // The journal spans the three starts, so this is one per case.
    EXPECT_EQ(Starts(), std::size(cases));
}

TEST_F(Consent, WithoutAnAnswerNoNetworkIsAsked) {
    for (const char* script : {"silent", "unknown"}) {
        game.Set("consent", script);
        // Loads are asked for outright, so the empty journal shows that they were held back.
        StartLoaded();
        EXPECT_FALSE(Flow().Completed());
    }
    EXPECT_EQ(Starts(), 0u);
    EXPECT_TRUE(Calls("LoadInterstitial").empty());
}

} // namespace

} // namespace wisp
