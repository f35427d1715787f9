/*
 * Runs the game with the real HTTP client and a local server to see which copy of the remote data
 * wins: the built-in one, the cached one or the server's. WatchedNetwork notes requests as they
 * start, so tests can compare their number and order. Run starts the game and waits for its
 * downloads, while StayAway plays a pause during which the wall clock moves on. The cache in the
 * game's data folder survives from one Run to the next within a test, and several tests build on
 * that.
 */
#include "kova/KovaController.h"

#include "engine/time/Clock.h"
#include "framework/core/FileManager.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/neighbours/IParentalControl.h"
#include "kova/YoutubeController.h"
#include "platform/desktop/network/CurlHttpClient.h"
#include "support/DataServer.h"
#include "support/Journals.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using namespace testing;
using Delivery = DataServer::Reply::Delivery;
namespace Sample = SampleFiles;

/// The real network, with less patience if a test says so. It notes this app's requests as they start.
struct WatchedNetwork : CurlHttpClient {
    std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) override {
        // Counted before the filter below, so zero means that no request was made at all.
        ++connections;
        // Expects /velmora/ in the address. What follows it is the form in which SampleFiles names
        // its files.
        const std::string path = request.url.substr(request.url.find("/velmora/") + std::strlen("/velmora/"));
        // Requests for the info of other apps are left out of the list, though they still go
        // through.
        if (path.find("AppsInfo") == path.npos || path.find("com.velmora.wisp") != path.npos)
            paths.push_back(path);
        return CurlHttpClient::Get({request.url, timeoutSeconds.value_or(request.timeoutSeconds)});
    }

    int connections = 0;
    std::vector<std::string> paths;
    std::optional<float> timeoutSeconds;
};

struct RemoteDataTest : Test {
    RemoteDataTest() {
        game.setup.http = &network;
        game.Set("dataServer", server.Url());
        // With no other app listed, none of them is downloaded.
        server.Patch(Sample::Platform, R"({"CategoriesData": [{"CategoryId": "Empty"},
            {"CategoryId": "Kids", "AppsList": [{"BundleId": "com.velmora.wisp"}]}]})");
    }

    void Run() {
        game.Start();
        FinishDownloads(game);
    }
    void StayAway(double seconds) {
        // Cleared first, so that the list holds only what the return sets off. The clock must move
        // between the pause and the resume, or the game would see no time pass.
        network.paths.clear();
        game->SetPaused(true);
        game->GetWorld().Time().SetWall(game->GetWorld().Time().Wall() + seconds);
        game->SetPaused(false);
        FinishDownloads(game);
    }
    KovaDataHolder& Holder() { return game->Get<KovaDataHolder>(); }
    MonetizationType Type() { return game->Get<IMonetizationController>().MonetizationType(); }

    // The server and the network stand before the game because members are destroyed in reverse
    // order, and the game holds a pointer to the network.
    DataServer server;
    WatchedNetwork network;
    TestGame game;
};

TEST_F(RemoteDataTest, OutOfTheBoxNoConnectionOpensAndEveryAdIsOff) {
    // An empty address means there is no server, so all the data below comes from the files built
    // into the game.
    game.Set("dataServer", "");
    for (const auto& [setting, platform] :
         {std::pair{"android", Platform::Android}, {"ios", Platform::iOS}}) {
        game.Set("platform", setting);
        Run();
        EXPECT_EQ(Holder().PlatformData().value().platform, platform);
        EXPECT_EQ(Type(), MonetizationType::TeacherApproved);
        EXPECT_TRUE(game->Get<IMonetizationController>().TeacherApprovedBannerDisabled());
        const MediationModulesStatuses on = Holder().AppInfoData().value().mediationModulesStatuses;
        EXPECT_FALSE(on.thirdPartyAds || on.crosspromoBackFill || on.crosspromoFeatured || on.crosspromoIcon);

        // All is there for the day a server switches back-fill on.
        EXPECT_THAT(Holder().MediationData().value().adTypesData,
                    AllOf(SizeIs(3), Each(Field(&MediationAdTypeData::zonesData, SizeIs(1)))));
        const CrosspromoData& lists = Holder().CrosspromoData();
        EXPECT_TRUE(lists.backFillData.value().For("de") && lists.featuredData && lists.iconData);
    }
    EXPECT_EQ(network.connections, 0);
    EXPECT_FALSE(exists(game.Data("AppCache/KOVA")));
}

TEST_F(RemoteDataTest, AColdStartAsksForEachFileInOrderAndCachesIt) {
    game.Start();
    EXPECT_EQ(Type(), MonetizationType::TeacherApproved) << "the local copy comes before any answer";
    FinishDownloads(game);

    EXPECT_THAT(network.paths,
                ElementsAre(Sample::Platform, Sample::AppInfo, Sample::Monetization, Sample::Mediation,
                            Sample::BackFill, Sample::Featured, Sample::Icon));
    // The server may receive requests in another order than they were started in, so only the set
    // is compared here.
    EXPECT_THAT(server.TakeRequests(), UnorderedElementsAreArray(network.paths));
    EXPECT_EQ(Type(), MonetizationType::AdsPriority);
    EXPECT_TRUE(Holder().ModulesStatuses().crosspromoBackFill);
    for (const std::string file :
         {"PlatformData", "AppInfo", "MonetizationData", "MediationData", "Crosspromo/CrosspromoBackFill",
          "Crosspromo/CrosspromoFeatured", "Crosspromo/CrosspromoIcon"})
        EXPECT_TRUE(exists(game.Data("AppCache/KOVA/" + file + ".dat"))) << file;

    game.Start();
    EXPECT_EQ(Type(), MonetizationType::AdsPriority) << "from the cache, before any answer";
}

struct BadServerTest : RemoteDataTest, WithParamInterface<std::pair<const char*, DataServer::Reply>> {};

TEST_P(BadServerTest, GivesWayToTheCacheElseToTheBuiltInCopy) {
    const DataServer::Reply bad = GetParam().second;
    // The short timeout keeps the silent server from holding up the test. It is lifted afterwards
    // so that the run with a good answer has the usual patience.
    const auto runWithBadAnswer = [&] {
        server.Answer(Sample::Monetization, bad);
        if (bad.delivery == Delivery::Never)
            network.timeoutSeconds = 0.1f;
        Run();
        network.timeoutSeconds.reset();
    };
    // Nothing is cached yet, so the built-in type must hold and the bad answer must leave no file
    // behind.
    runWithBadAnswer();
    EXPECT_EQ(Type(), MonetizationType::TeacherApproved);
    EXPECT_FALSE(exists(game.Data("AppCache/KOVA/MonetizationData.dat")));

    // NoAds is neither the built-in type nor the one in Tempting, so the type alone tells which
    // copy was used after the next bad answer.
    server.Answer(Sample::Monetization, {R"({"Default": {"MonetizationType": "NoAds"}})"});
    Run();
    const auto cached = ReadFile(game.Data("AppCache/KOVA/MonetizationData.dat")).value();
    runWithBadAnswer();
    EXPECT_EQ(Type(), MonetizationType::NoAds);
    // A time later than the first step shows that the failed request put the cached data into the
    // holder once more, after the copy read at the start.
    EXPECT_GT(Holder().MonetizationData()->lastUpdateTime.seconds, Driver::StartOfTime + Clock::Step)
        << "stored anew";
    EXPECT_EQ(ReadFile(game.Data("AppCache/KOVA/MonetizationData.dat")), cached);
}

// Readable data with a type found nowhere else in these tests. If the body of a refused answer
// were used after all, this type would give it away.
const std::string Tempting = R"({"Default": {"MonetizationType": "CustomPriority1"}})";
// Takes a count of at least 1, since the first entry is already in place. For 3 the loop sees 2
// and 1 and stops at 0, which makes [{},{},{}].
std::string WithManyEntries(int count) {
    std::string text = R"({"List": [{})";
    while (--count > 0)
        text += ",{}";
    return text + "]}";
}
// Several bodies are sound JSON, so something else must give them away: the status for Broken, the
// missing bytes for Truncated, the size for Bloated. Truncated is padded to twice its length, so a
// cut within the spaces leaves a complete object. Crowded holds 6000 entries in only some 18 KB,
// far less than the megabyte of Bloated.
const std::pair<const char*, DataServer::Reply> BadReplies[] = {
    {"Broken", {Tempting, 500}},
    {"Slow", {.delivery = Delivery::Never}},
    {"Truncated", {.body = Tempting + std::string(Tempting.size(), ' '), .delivery = Delivery::CutShort}},
    {"Empty", {""}},
    {"Null", {"null"}},
    {"WebPage", {"<html>Log in to this network</html>"}},
    {"WrongShape", {R"({"List": 7})"}},
    {"Crowded", {WithManyEntries(6000)}},
    {"Bloated", {Tempting + std::string(1 << 20, ' ')}},
};
// The first half of the pair becomes the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, BadServerTest, ValuesIn(BadReplies),
                         [](const auto& given) { return given.param.first; });

TEST_F(RemoteDataTest, WithTheServerDownTheCacheServesUnlessItIsUnreadable) {
    Run();
    game.Set("dataServer", "http://127.0.0.1:1");
    Run();
    EXPECT_TRUE(Holder().ModulesStatuses().crosspromoBackFill);

    // The last two are "null" and "{" in Base64.
    for (const char* damaged : {"", "not Base64!", "bnVsbA==", "ew=="}) {
        // With the server down nothing repairs the file, and the built-in copy, which has
        // back-fill off, must step in.
        game.WriteData("AppCache/KOVA/AppInfo.dat", damaged);
        Run();
        EXPECT_FALSE(Holder().AppInfoData().value().mediationModulesStatuses.crosspromoBackFill) << damaged;
    }
}

TEST_F(RemoteDataTest, WhatIsAnHourOldIsLoadedAgainOnReturn) {
    Run();
    server.Patch(Sample::Monetization, R"({"Default": {"MonetizationType": "NoAds"}})");
    // The age adds up over absences: 3500 seconds are not enough, and 100 more make the full hour
    // of 3600. The platform and mediation files are not among those loaded again.
    StayAway(3500);
    EXPECT_THAT(network.paths, IsEmpty());
    StayAway(100);
    EXPECT_THAT(network.paths, ElementsAre(Sample::AppInfo, Sample::Monetization, Sample::BackFill,
                                           Sample::Featured, Sample::Icon));
    EXPECT_EQ(Type(), MonetizationType::NoAds);
    // The reload has started a new hour, so the same 100 seconds now lead to nothing.
    StayAway(100);
    EXPECT_THAT(network.paths, IsEmpty());

    // In development a minute is enough to make the same five files stale.
    game.Set("development", "true");
    Run();
    StayAway(61);
    EXPECT_THAT(network.paths, SizeIs(5));
}

TEST_F(RemoteDataTest, WithNoUsableCategoryNothingMoreIsAskedFor) {
    // The first category spells the app's id in other letter case, which does not count as a
    // match. The second matches, but its own id would climb out of the folder in a path.
    for (const char* category :
         {R"({"CategoryId": "Kids", "AppsList": [{"BundleId": "COM.velmora.wisp"}]})",
          R"({"CategoryId": "../..", "AppsList": [{"BundleId": "com.velmora.wisp"}]})"}) {
        server.Answer(Sample::Platform, {R"({"CategoriesData": [)" + std::string(category) + "]}"});
        network.paths.clear();
        Run();
        EXPECT_THAT(network.paths, ElementsAre(Sample::Platform));
        // Even an hour away must not set off requests for the app's data.
        StayAway(3600);
        EXPECT_FALSE(Holder().AppInfoData());
    }
}

TEST_F(RemoteDataTest, TheVideoChannelIsTheLanguagesElseTheAppsAndOnlyEverAWebLink) {
    // Keeps the transition instead of running it, so the test can look before the gate opens and
    // then open it by hand.
    struct OpenGate : IParentalControl {
        bool IsShowed() const override { return false; }
        std::string Question() const override { return {}; }
        void ControlTransition(Callback<> transition, ParentalControlShowMode) override {
            waiting = transition;
        }

        Callback<> waiting;
    } gate;
    game.rebind = [&](Container& container) { container.BindInstance(gate).As<IParentalControl>(); };
    server.Patch(Sample::AppInfo, R"({"CommonInfo": {"YouTubeUrl": "https://v.example/all"},
        "AppLocalizationData": {"Default": {"YouTubeUrl": "https://v.example/default"}, "List": [
            {"LanguageCode": "de", "YouTubeUrl": "https://v.example/de"}, {"LanguageCode": "fr"},
            {"LanguageCode": "ru", "YouTubeUrl": "mailto:someone@v.example"}]}})");
    for (const char* locale : {"de", "fr", "es", "ru"}) {
        game.Set("locale", locale);
        Run();
        // The list of opened links grows over all the runs, so each check compares with the count
        // just before.
        const size_t opened = OpenedUrls(game).size();
        game->Get<YoutubeController>().TransitionToChannel();
        EXPECT_THAT(OpenedUrls(game), SizeIs(opened)) << "before the gate";
        gate.waiting();
    }
    // Four languages give three links. German has its own, French is listed without one and
    // Spanish is not listed, so both take the common link and not the one under Default. The
    // Russian one is no web link and opens nothing.
    EXPECT_THAT(OpenedUrls(game),
                ElementsAre("https://v.example/de", "https://v.example/all", "https://v.example/all"));
    // The container refers to the gate, a local that dies before the fixture's game, so the game
    // has to end first.
    game.Quit();
}

} // namespace
} // namespace wisp
