/*
 * Checks services that report on the app and its use: play time, build data, the version label and
 * the lookup of the user's place. Time is driven by hand, through frames for play and through the
 * wall clock for absence. Build data and settings are put in place before a start, because the run
 * reads them from there. The network is replaced by a fake client that answers at the first poll.
 */
#include "engine/device/Application.h"
#include "engine/network/Http.h"
#include "engine/network/IHttpClient.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "framework/device/AppInfo.h"
#include "framework/device/AppTimeCounterService.h"
#include "framework/device/UserNetworkDataRequest.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

TEST(AppTimeCounter, ALongAbsenceStartsANewSession) {
    TestGame game;
    auto& timer = game.Start().Get<AppTimeCounterService>();
    Owner listener;
    std::vector<float> interrupted;
    timer.OnSessionInterrupt.Subscribe(&listener, [&](float minutes) { interrupted.push_back(minutes); });
    // Plays for three seconds, then moves the wall clock while the game is paused, so that the
    // absence takes no frames. Returns the session time as it stands just after the return.
    const auto playThenLeave = [&](double absence) {
        game->Wait(3);
        game->SetPaused(true);
        Clock& clock = game->GetWorld().Time();
        clock.SetWall(clock.Wall() + absence);
        game->SetPaused(false);
        return timer.CurrentSessionTimer();
    };

    EXPECT_NEAR(playThenLeave(100), 3, 0.1);
    EXPECT_NEAR(playThenLeave(121), 0, 0.1);
    // A clock set back by more than the limit ends the session just as a long absence does.
    EXPECT_NEAR(playThenLeave(-121), 0, 0.1);
    // Minutes, not seconds: the short absence did not end the first session, so it lasted 3 + 3
    // seconds = 0.1, and the next one 3 seconds = 0.05.
    EXPECT_THAT(interrupted, testing::Pointwise(testing::FloatNear(0.005f), {0.1f, 0.05f}));
    // The total outlives the restart and holds the three stretches of play, 3 * 3 = 9 seconds,
    // without the absences.
    EXPECT_NEAR(game.Start().Get<AppTimeCounterService>().TotalSessionTimer(), 9, 0.2);
}

TEST(AppTimeCounter, StillCountsAfterHundredsOfHoursWhateverTheTimeScale) {
    TestGame game;
    // Near 1e6 a float moves in steps of 1/16, so a running total kept in one would round away any
    // frame shorter than 1/32 of a second and stand still.
    game.Start().Get<Preferences>().SetFloat("Common.TotalSessionTimer", 1e6f);
    game->GetWorld().Time().SetScale(0);
    for (int frame = 0; frame < 2 * Clock::FramesPerSecond; ++frame)
        game->Step();
    EXPECT_NEAR(game->Get<AppTimeCounterService>().TotalSessionTimer(), 1e6 + 2, 0.1);
}

TEST(AppInfo, ReadsWhatTheBuildWroteOrElseStartsBlank) {
    LogCapture log;
    TestGame game;
    EXPECT_NE(game.Start().Get<AppInfo>().AppInfoData().buildTimeUtc.seconds, Driver::StartOfTime);

    // Text that cannot be parsed must leave the default build time and not stop the start.
    game.WriteResource("Configs/AppInfo.json", "{");
    EXPECT_EQ(game.Start().Get<AppInfo>().AppInfoData().buildTimeUtc.seconds, Driver::StartOfTime);
}

TEST(BuildVersionLabel, ShowsVersionFlavourAndCode) {
    TestGame game;
    game.WriteResource("Configs/AppInfo.json", R"({"AppVersionCode": "57"})");
    for (const bool development : {false, true}) {
        // The flavour is set before each start, since the label and the debug object are both
        // judged by the run they are spawned in.
        game.Set("development", development ? "true" : "false");
        game.Start();
        const Object& label =
            game.Spawn(R"({"components": {"Label": {}, "BuildVersionLabel": {"textMesh": "."}}})");
        const Object& tool = game.Spawn(R"({"components": {"DebugBuildObject": {}}})");
        game->Step();
        EXPECT_EQ(label.Require<Label>().Text(),
                  fmt::format("v{}f(57{})", Application::Version(), development ? "d" : ""));
        EXPECT_EQ(tool.IsActive(), development);
    }
}

TEST(UserNetworkDataRequest, ReportsAPlaceOrAFailure) {
    struct Server : IHttpClient {
        struct Answer : IHttpTransfer {
            // The response is there at the first poll, so a single tick of the client is enough to
            // finish a request.
            std::optional<HttpResponse> Poll() override { return response; }
            HttpResponse response;
        };
        std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) override {
            EXPECT_EQ(request.url, "https://where.example/json");
            // The transfer gets a copy of the current answer, so changing the answer for the next
            // case does not touch one already handed out.
            return std::make_unique<Answer>(answer);
        }
        Answer answer;
    } server;
    Http http(&server);
    TestGame game;
    game.Set("geolocationServer", "https://where.example");
    game.Start();
    Container& scene = game->GetWorld().SceneServices();
    // Bound before the request is created from the same container, so that it is built on the fake
    // client.
    scene.BindInstance(http);
    const auto request = scene.Create<UserNetworkDataRequest>();

    // Success takes both a good status and a readable body: a page of HTML fails despite its 200,
    // and valid JSON fails with a 500.
    for (const auto& [status, body, expected] : {std::tuple{200, R"({"city": "Vik", "lat": 63.4})", "Vik"},
                                                 {200, "<html>", "failed"},
                                                 {500, "{}", "failed"}}) {
        server.answer.response = {.status = status, .body = body};
        std::string result;
        request->StartRequest({request.get(), [&](const UserNetworkData& data) { result = data.city; }},
                              {request.get(), [&] { result = "failed"; }});
        http.Tick();
        EXPECT_EQ(result, expected);
    }
}

} // namespace

} // namespace wisp
