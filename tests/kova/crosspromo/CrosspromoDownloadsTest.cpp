/*
 * Checks which files the game asks the server for, in what order and how soon again after a
 * failure, and what then lies in the cache. The loopback server plays both sides: tests set its
 * answers before a download and read its request log afterwards. That log is emptied by reading,
 * so a test takes it once after Run to drop the start-up traffic and then looks at what its own
 * step caused. New lists can also be put straight into the data holder, which starts downloads
 * without a restart.
 */
#include "PromoGame.h"
#include "engine/base/Files.h"
#include "engine/pictures/Png.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"

namespace wisp {
namespace {

using namespace testing;
using SampleFiles::OfApp;

struct CrosspromoDownloadsTest : PromoGame {
    /// Lists the apps in this app's category. Each has an info, but no creatives.
    void ListApps(const Texts& apps) {
        // This app is always in the category, ahead of the apps given.
        Json list = Json::array({{{"BundleId", ThisApp}}});
        for (const std::string& app : apps) {
            list.push_back({{"BundleId", app}});
            server.Answer(OfApp(app, "AppInfo.json"), {Json{{"CommonInfo", {{"BundleId", app}}}}.dump()});
        }
        const Json category{{"CategoryId", "Kids"}, {"AppsList", list}};
        server.Patch(SampleFiles::Platform, Json{{"CategoriesData", {category}}}.dump());
    }
    /// Since the last call, as what follows "AppsInfo/".
    Texts Requests(std::string_view containing) {
        // Taking the log empties it, so requests that do not match are lost to the next call as
        // well.
        Texts found;
        for (const std::string& path : server.TakeRequests())
            if (const size_t at = path.find("AppsInfo/");
                at != path.npos && path.find(containing) != path.npos)
                found.push_back(path.substr(at + std::strlen("AppsInfo/")));
        return found;
    }
    // Hands the list to the running game, as if the server had just sent it.
    void Announce(std::string_view backFill) {
        game->Get<KovaDataHolder>().SetCrosspromoBackFillData(ParseJson<BackFillData>(backFill).value());
    }
    static DataServer::Reply Sample(const std::string& app, const std::string& file) {
        return LoopbackServer::SampleFile("velmora/" + OfApp(app, file));
    }
    // Lets the clock reach a retry, then waits for what the retry has started.
    void WaitAndDownload(float seconds) {
        game->Wait(seconds);
        FinishDownloads(game);
    }
};

TEST_F(CrosspromoDownloadsTest, AColdStartFetchesAnAppsCreativesInOrderAndOfflineTheCacheServes) {
    Run();
    const std::string folder = Bakery + "/Resources/";
    // The info comes first because it names the languages and the kind of banner, and the
    // creatives follow one after another.
    EXPECT_THAT(Requests(Bakery),
                ElementsAre(Bakery + "/AppInfo.json", folder + "Banner/Banner_en.png",
                            folder + "Interstitial/Interstitial_en.png", folder + "Rewarded/Rewarded_en.mp4",
                            folder + "IconBig.png", folder + "IconSmall.png"));
    for (const char* file :
         {"en/Banner.mp4", "en/Interstitial.png", "en/Rewarded.mp4", "Icon_Big.png", "Icon_Small.png"})
        EXPECT_TRUE(exists(Cached(Lagoon, file))) << file;

    // With an error for every path, the ad can be loaded only from the files of the first run.
    server.AnswerAll({.status = 500});
    Run();
    EXPECT_TRUE(Featured().Rewarded().IsLoaded());
}

TEST_F(CrosspromoDownloadsTest, TheSampleServerHasEveryCreativeInEveryLanguageThatItLists) {
    for (const std::string& app : {Bakery, Lagoon}) {
        const auto file = [&](const std::string& name) {
            return LoopbackServer::SampleFile("velmora/" + OfApp(app, name));
        };
        const auto info = ParseJson<Kova::AppInfoData>(file("AppInfo.json").body).value();
        EXPECT_THAT(info.appLocalizationData.list, SizeIs(8));
        for (const AppLocalization& entry : info.appLocalizationData.list) {
            const std::string& code = entry.languageCode;
            // The extension follows the type in the info, so a wrong BannerType in the sample data
            // shows up here as a missing file.
            const char* banner = entry.bannerType == CrosspromoAdContentType::Video ? ".mp4" : ".png";
            for (const std::string& name :
                 {"Banner/Banner_" + code + banner, "Interstitial/Interstitial_" + code + ".png",
                  "Rewarded/Rewarded_" + code + ".mp4"})
                EXPECT_THAT(file("Resources/" + name).body, Not(IsEmpty())) << app << " " << name;
        }
    }
}

TEST_F(CrosspromoDownloadsTest, InfosComeInListOrderAsFarAsThisAppAndAFeaturedAppGoesFirst) {
    ListApps({"a", "b", "c", "d", "f"});
    // Holds an app outside the category, a repeated b, and d behind this app; none of these may
    // cause a request.
    const std::string list =
        R"({"Default": {"MainApp": "a", "OtherApps": ["b", "unlisted", "c", "b", "com.velmora.wisp", "d"]}})";
    Run();
    server.TakeRequests();
    Announce(list);
    game->Get<KovaDataHolder>().SetCrosspromoFeaturedData(
        *ParseJson<FeaturedData>(R"({"Default": {"BundleId": "f"}})"));
    FinishDownloads(game);
    // The list was announced first, so a is already being fetched when f is featured; f then goes
    // ahead of b and c.
    EXPECT_THAT(Requests("AppInfo"),
                ElementsAre("a/AppInfo.json", "f/AppInfo.json", "b/AppInfo.json", "c/AppInfo.json"));

    server.Patch(SampleFiles::AppInfo, R"({"MediationModulesStatuses": {"SelfCrosspromoAvailable": true}})");
    Run();
    server.TakeRequests();
    Announce(list);
    FinishDownloads(game);
    // With self-promotion this app's own info is fetched too, but the list still ends there and d
    // is left out. Nothing is featured now, so f is gone.
    EXPECT_THAT(Requests("AppInfo"),
                ElementsAre("a/AppInfo.json", "b/AppInfo.json", "c/AppInfo.json", ThisApp + "/AppInfo.json"));
}

TEST_F(CrosspromoDownloadsTest, AnInfoThatFailsWithNoCachedCopyIsAskedForAgainFiveSecondsLater) {
    const std::string path = OfApp(Bakery, "AppInfo.json");
    // The reply succeeds but its body is not JSON, which counts as a failure like any other.
    server.Answer(path, {"<html>"});
    Run();
    auto& manager = game->Get<CrosspromoLoadManager>();
    EXPECT_FALSE(manager.ContainsAppInfo(Bakery));
    EXPECT_TRUE(manager.ContainsAppInfo(Lagoon));

    server.Answer(path, LoopbackServer::SampleFile("velmora/" + path));
    WaitAndDownload(5);
    EXPECT_TRUE(manager.ContainsAppInfo(Bakery));
}

TEST_F(CrosspromoDownloadsTest, AFailedCreativeKeepsTheGoodFileAndWaitsForItsRetryWhileTheRestGoOn) {
    Run();
    const std::string path = OfApp(Bakery, "Resources/Banner/Banner_en.png");
    const auto good = ReadFile(Cached(Bakery, "en/Banner.png"));
    const auto announce = [this] {
        Announce(R"({"Default": {"MainApp": "com.velmora.bakery"}})");
        FinishDownloads(game);
    };
    // A missing file, a body that breaks off and an empty body must each leave the good picture as
    // it was.
    for (const DataServer::Reply& reply : {DataServer::Reply{.status = 404},
                                           {"half of it", 200, DataServer::Reply::Delivery::CutShort},
                                           {""}}) {
        server.Answer(path, reply);
        // The small icon comes after the banner in the order of downloads, so its return proves
        // that the failed banner did not stop the rest.
        remove(Cached(Bakery, "Icon_Small.png"));
        announce();
        EXPECT_EQ(ReadFile(Cached(Bakery, "en/Banner.png")), good);
        EXPECT_TRUE(exists(Cached(Bakery, "Icon_Small.png")));
    }

    // A valid picture other than the banner, so that the replacement can be told from the old
    // file.
    const DataServer::Reply fresh = Sample(Bakery, "Resources/IconSmall.png");
    server.Answer(path, fresh);
    server.TakeRequests();
    // Two seconds are too early for the retry, and eight more carry the clock past it.
    WaitAndDownload(2);
    EXPECT_THAT(Requests(""), IsEmpty());
    WaitAndDownload(8);
    EXPECT_THAT(Requests(""), SizeIs(1)) << "one retry for all three failures";
    EXPECT_EQ(ReadFile(Cached(Bakery, "en/Banner.png")), fresh.body);
}

TEST_F(CrosspromoDownloadsTest, AnAnswerThatIsNotWhatItsNameSaysLeavesTheCachedCreative) {
    Run();
    std::map<std::filesystem::path, std::string> cached;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(game.Data("AppCache/KOVA/Crosspromo")))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".mp4")
            cached[entry.path()] = ReadFile(entry.path()).value();
    // Two apps with five creatives each. A smaller set would let the comparisons below pass
    // without testing much.
    ASSERT_THAT(cached, SizeIs(10));

    const std::string picture = Sample(Lagoon, "Resources/IconBig.png").body;
    const std::string video = Sample(Lagoon, "Resources/Rewarded/Rewarded_en.mp4").body;
    // Wider than any screen, as a picture that asks for a server's choice of memory is.
    const int wide = static_cast<int>(LoadPaths::MostCreativeSide) + 1;
    // A real PNG, two rows high with four bytes per pixel, so its width is the one thing wrong
    // with it.
    const std::string tooWide =
        EncodePng({wide, 2, std::vector<uint8_t>(static_cast<size_t>(wide) * 2 * 4, 255)});
    // The plain picture must come last: it is valid and overwrites the cached PNGs, after which
    // the saved bytes would no longer match.
    for (const std::string& body : {std::string("{"), video.substr(0, video.size() / 2), tooWide, picture}) {
        SCOPED_TRACE(body.substr(0, 8));
        server.AnswerAll({body});
        Run();
        // The valid picture may replace a .png file but not an .mp4 one, and the other three
        // bodies replace nothing.
        for (const auto& [file, bytes] : cached)
            EXPECT_EQ(ReadFile(file), file.extension() == ".png" && body == picture ? picture : bytes)
                << file.filename();
    }
}

TEST_F(CrosspromoDownloadsTest, AFileThatIsMissingIsAskedForLessOftenUntilItComes) {
    const std::string path = OfApp(Bakery, "Resources/Interstitial/Interstitial_en.png");
    const DataServer::Reply good = Sample(Bakery, "Resources/Interstitial/Interstitial_en.png");
    server.Answer(path, {.status = 404});
    Run();
    // The seconds from the end of one attempt, along the chain of servers, to the start of the next.
    const auto pauses = [&](double seconds) {
        const Clock& clock = game->GetWorld().Time();
        const double end = clock.Now() + seconds;
        std::vector<long> found;
        // Steps the game until the time is up. A gap of under a second lies between two servers of
        // the same attempt and is not noted, but it still moves the start of the next pause.
        for (double last = clock.Now(); clock.Now() < end;) {
            game->Step();
            if (Requests("Interstitial_en").empty())
                continue;
            if (clock.Now() - last > 1)
                found.push_back(std::lround(clock.Now() - last));
            last = clock.Now();
        }
        return found;
    };
    // The pauses double and add up to 75 seconds, so the window of 80 closes about 5 seconds into
    // the next one.
    EXPECT_THAT(pauses(80), ElementsAre(5, 10, 20, 40)) << "and so on, up to some minutes";

    server.Answer(path, good);
    // If that next pause is 80 seconds, about 75 of it are left when this window opens, hence at
    // least 70.
    EXPECT_THAT(pauses(80), ElementsAre(Ge(70))) << "the next retry";
    EXPECT_EQ(ReadFile(Cached(Bakery, "en/Interstitial.png")), good.body);

    // Once it has come, a failure waits the shortest time again.
    server.Answer(path, {.status = 404});
    Announce(R"({"Default": {"MainApp": "com.velmora.bakery"}})");
    // Without a reset the first pause would be longer than this whole window. 5 and 10 fit into 20
    // seconds, and a further 20 would not.
    EXPECT_THAT(pauses(20), ElementsAre(5, 10));
}

TEST_F(CrosspromoDownloadsTest, AChangeOfLanguageFetchesItsCreativesAndSwitchesTheCounters) {
    // Both resources must be in place before Run, or German would not be a language that the game
    // can change to.
    game.WriteResource("Localization/Settings/LanguagesSettings.json",
                       R"({"DefaultLanguageCode": "en", "SupportedLanguages": ["en", "de"]})");
    game.WriteResource("Localization/Text/de.json", R"({"LanguageCode": "de", "TextValues": {}})");
    Run();
    game->Get<ILocalizationController>().LocalizationChange("de", true);
    // The English picture is in the cache, but it does not stand in for the missing German one.
    EXPECT_FALSE(Featured().Interstitial().IsLoaded());
    FinishDownloads(game);

    EXPECT_THAT(Requests("Interstitial"), Contains(Lagoon + "/Resources/Interstitial/Interstitial_de.png"));
    EXPECT_TRUE(exists(Cached(Lagoon, "en/Interstitial.png")));
    EXPECT_TRUE(Featured().Interstitial().Show());
    // The language is part of the key, so this show is counted apart from those in English.
    EXPECT_THAT(game->Get<Preferences>().GetString("CROSSPROMO_FEATURED_INTERSTITIAL_de_COUNTERS"),
                HasSubstr(R"("ShowCounter":1)"));
}

TEST_F(CrosspromoDownloadsTest, AHostileServerGetsNothingWrittenOutsideTheAppsOwnFolders) {
    // Each name stands for one way in which text reaches a path: the listed name, the id inside
    // the info, the language code, and an info that says nothing.
    ListApps({"../../listed", "id", "language", "bare"});
    server.Patch(SampleFiles::BackFill,
                 R"({"Default": {"MainApp": "../../listed", "OtherApps": ["id", "language", "bare"]}})");
    server.Patch(
        OfApp("id", "AppInfo.json"),
        R"({"CommonInfo": {"BundleId": "../../../../escaped"}, "AppLocalizationData": {"Default": {}}})");
    server.Patch(OfApp("language", "AppInfo.json"),
                 R"({"AppLocalizationData": {"Default": {"LanguageCode": "../../../escaped"}}})");
    server.Answer(OfApp("bare", "AppInfo.json"), {"{}"});
    // An empty patch changes nothing, but it gives the file an answer of its own, which holds when
    // AnswerAll below fills in the other paths.
    for (const std::string& path : {SampleFiles::BackFill, SampleFiles::AppInfo, SampleFiles::Monetization})
        server.Patch(path, "{}");
    // A real picture, so that it gets through the check of its content and can be recognised by
    // its bytes wherever it lands.
    const std::string payload = Sample(Lagoon, "Resources/IconSmall.png").body;
    server.AnswerAll({payload});
    Run();
    EXPECT_TRUE(BackFill().Interstitial().Show()) << "the built-in one";

    EXPECT_THAT(server.TakeRequests(), Each(Not(HasSubstr(".."))));
    Texts written;
    // The search begins one level above the data folder, so that a file written outside it is
    // found as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Data("..")))
        if (entry.is_regular_file() && ReadFile(entry.path()) == payload)
            written.push_back(entry.path().parent_path().filename() / entry.path().filename());
    // Icon paths carry no language, so this app's icons are stored in its own folder, while its
    // creatives, whose paths need the bad code, are not. The other three apps leave nothing.
    EXPECT_THAT(written, UnorderedElementsAre("language/Icon_Big.png", "language/Icon_Small.png"));
}

} // namespace
} // namespace wisp
