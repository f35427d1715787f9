/*
 * Loads files through the web loader and reads its log to see which servers it tried, in what
 * order and why each failed. Start launches the game and only then listens to the log, SetServer
 * changes an address in the running game, and Load returns the outcome of one request. The last
 * test goes one layer up, to a loader that also caches what it gets.
 */
#include "kova/loading/KovaWebLoader.h"

#include "engine/storage/AppSettings.h"
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogMessage.h"
#include "kova/loading/KovaLoadersFactory.h"
#include "support/DataServer.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using namespace testing;

/// The game has started with no server, so the requests here are the only ones.
struct WebLoaderTest : Test, Owner {
    void Start(const std::string& locale = "en") {
        game.Set("locale", locale);
        game.Start();
        FinishDownloads(game);
        game->Get<IDebugService>().OnRawLog.Subscribe(this, [this](const LogMessage& entry) {
            if (entry.tag == "KOVA_WEB")
                log.push_back(entry.message);
        });
    }
    // The name is the ending of the setting's key; an empty one sets the plain dataServer.
    void SetServer(const std::string& name, const std::string& url) {
        game->Get<AppSettings>().Set("dataServer" + name, url);
    }
    /// The body, or "failed".
    std::string Load(const std::string& path) {
        log.clear();
        std::string result;
        // The body is logged as it arrives, so its place among the loader's own messages can be
        // checked.
        Loader().Load(path,
                      {this, [&](const HttpResponse& response) { log.push_back(result = response.body); }},
                      {this, [&] { result = "failed"; }});
        EXPECT_EQ(result, "") << "completed inside the call";
        // The callbacks write to a local of this method, so the request must be over before it
        // returns.
        FinishDownloads(game);
        return result;
    }
    KovaWebLoader& Loader() { return game->Get<KovaWebLoader>(); }

    DataServer server;
    std::vector<std::string> log;
    TestGame game;
};

TEST_F(WebLoaderTest, TriesCdnThenKovaThenTheRegionsServerUnderOneNumber) {
    DataServer europe;
    europe.Answer("file", {"from Europe"});
    Start("de");
    // The slash at the end must not be doubled; the log below shows a single one.
    SetServer("", server.Url() + "/");
    SetServer("Kova", "http://127.0.0.1:1");
    SetServer("Eu", europe.Url());

    EXPECT_EQ(Load("file"), "from Europe");
    // The prefix up to the bracket identifies the request and must be the same for all three
    // servers.
    const std::string request = log.at(0).substr(0, log[0].find(']') + 1);
    const auto failed = StartsWith(request + " failed with error: ");
    const auto started = [&](const std::string& base) {
        return request + " started\n" + base + "/velmora/file";
    };
    // The first server lacks the file, the second cannot be reached and the third delivers. The
    // body comes before the success message, so the callback runs first.
    EXPECT_THAT(log, ElementsAre(started(server.Url()), AllOf(failed, HasSubstr("404")),
                                 started("http://127.0.0.1:1"), failed, started(europe.Url()), "from Europe",
                                 request + " success"));

    EXPECT_EQ(Load("missing"), "failed");
    // Three servers with a start and a failure each make six messages, all under a new number.
    EXPECT_THAT(log, AllOf(SizeIs(6), Each(Not(StartsWith(request)))));
}

TEST_F(WebLoaderTest, TheDebugServerStandsAloneAndItsSwitchOutlastsTheRun) {
    Start();
    Loader().SetEnableDebugServers(true);
    // A second start without touching the switch shows that it was stored.
    Start();
    SetServer("Debug", server.Url());
    EXPECT_EQ(Load("missing"), "failed");
    // One start and one failure: no other server is tried after the debug one.
    EXPECT_THAT(log, ElementsAre(HasSubstr(server.Url()), HasSubstr("404")));
}

TEST_F(WebLoaderTest, AServerMustProveWhoItIs) {
    DataServer impostor({.selfSigned = true});
    Start();
    // The scheme is cut off here, yet the log shows the full address, so the loader puts https in
    // front by itself.
    SetServer("Cdn", impostor.Url().substr(std::strlen("https://")));
    SetServer("Kova", "http://wisp.invalid");
    EXPECT_EQ(Load(SampleFiles::Platform), "failed");
    // The third place has no address at all, which counts as a failure like the others.
    EXPECT_THAT(log, ElementsAre(HasSubstr(impostor.Url()), HasSubstr("self-signed"), _,
                                 HasSubstr("Only https"), _, HasSubstr("No server")));
    EXPECT_THAT(impostor.TakeRequests(), IsEmpty());
}

TEST_F(WebLoaderTest, APromotedAppsInfoIsCachedAfterItsCallbackAndNeverOutsideTheCache) {
    Start();
    SetServer("", server.Url());
    std::vector<std::string> calls;
    const auto cacheFile = game.Data("AppCache/KOVA/Crosspromo/com.velmora.bakery/AppInfo.dat");
    const auto load = [&](const std::string& bundleId) {
        const auto loaded = [&](const std::optional<Kova::AppInfoData>& info) {
            // Looks for the file at the moment of the callback, so "fresh" means the data was
            // handed over before it was written.
            calls.push_back(!info ? "nothing" : exists(cacheFile) ? "cached" : "fresh");
        };
        const auto failed = [&](const std::string& id) { calls.push_back("failed " + id); };
        auto& factory = game->Get<KovaLoadersFactory>();
        const Task task =
            factory.Start(factory
                              .CreateCrosspromoAppInfoDataRuntimeLoader(Platform::Android, {this, loaded},
                                                                        "Kids", bundleId, {this, failed})
                              ->Load());
        EXPECT_TRUE(game->WaitUntil([&] { return !task; }));
        return std::exchange(calls, {});
    };
    EXPECT_THAT(load("com.velmora.bakery"), ElementsAre("fresh"));
    server.AnswerAll({.status = 503});
    EXPECT_THAT(load("com.velmora.bakery"), ElementsAre("cached"));
    // With neither an answer nor a cached file, the failure is reported first and the data
    // callback still comes, with nothing.
    EXPECT_THAT(load("com.velmora.lagoon"), ElementsAre("failed com.velmora.lagoon", "nothing"));

    // This answer would be accepted, so only the id can be the reason for a refusal, and it must
    // come before a request is sent.
    server.AnswerAll({"{}"});
    server.TakeRequests();
    for (const char* hostile : {"..", "../../../escaped"})
        EXPECT_THAT(load(hostile), ElementsAre(StartsWith("failed"), "nothing"));
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    // From the Crosspromo folder the two ids would lead to these files: three steps up is the data
    // root, one step up is KOVA.
    EXPECT_FALSE(exists(game.Data("escaped")));
    EXPECT_FALSE(exists(game.Data("AppCache/KOVA/AppInfo.dat")));
}

} // namespace
} // namespace wisp
