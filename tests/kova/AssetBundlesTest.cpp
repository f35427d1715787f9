/*
 * Runs the game against a local data server and checks which asset bundles it fetches, verifies,
 * caches and lets into a scene. A test describes a bundle with Described, queues its archive on
 * the server and calls Run, then asks the holder or spawns a loader through Loaded to see which
 * content won. Templates carry the names Placeholder and Downloaded to tell the built-in copy from
 * the fetched one. Run first discards the requests recorded so far, so a later TakeRequests shows
 * just what came after.
 */
#include "Languages.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Resources.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/pictures/Png.h"
#include "framework/device/graphics/GraphicPlatformController.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/bundles/AssetBundlesHolder.h"
#include "kova/bundles/BaseEventLoaderObject.h"
#include "support/DataServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zip.h>
#include <zlib.h>

namespace wisp {
namespace {

using namespace testing;

// This is no digest of an archive's bytes: bundles that carry it load all the same. It gives the
// cached archive its file name.
const std::string Hash(32, 'a');

std::string Zip(const std::map<std::string, std::string>& entries) {
    const TempFolder folder;
    zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
    // libzip does not copy these buffers and reads them only in zip_close, so the entries must
    // live until then. The file is complete only after that call, hence the reading comes last.
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_close(archive);
    return ReadFile(folder / "a.zip").value();
}

// The checksum is taken from the archive passed in here. If the server then sends other bytes, the
// download no longer matches its description. Doubled braces are fmt's way to write a single one.
std::string Described(const std::string& name, const std::string& archive, const std::string& hash = Hash) {
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(archive.data()), archive.size());
    return fmt::format(R"({{"Name": "{}", "Version": 2, "Hash": "{}", "Crc": {}}})", name, hash, crc);
}

std::string OnServer(const std::string& file) {
    return SampleFiles::OfApp("com.velmora.wisp", "Resources/" + file);
}

// The name is what Loaded reports, so it marks the copy a template came from.
std::string Marked(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": {"BaseEventTemplateObject": {}}})";
}

/// What an app with downloadable content would bind.
struct FullHolder : AssetBundlesHolder {
    void Initialize() override {
        (_voiceBundle = _factory->Create<VoiceAssetBundle>())->Init();
        (_hdGraphicsBundle = _factory->Create<HdGraphicsAssetBundle>())->Init();
        (_eventBundle = _factory->Create<EventAssetBundle>())->Init();
    }
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) override {
        return _voiceBundle->LoadAudioClip(path);
    }
    const Picture* LoadSpriteAtlas(std::string_view name) override {
        return _hdGraphicsBundle->LoadSpriteAtlas(name);
    }
    Object* LoadEventTemplate(std::string_view id, Object& parent) override {
        return _eventBundle->LoadEventTemplate(id, parent);
    }
};

struct AssetBundlesTest : Test {
    AssetBundlesTest() {
        server.Patch(
            SampleFiles::Platform,
            R"({"CategoriesData": [{"CategoryId": "Kids", "AppsList": [{"BundleId": "com.velmora.wisp"}]}]})");
        game.Set("dataServer", server.Url());
        game.WriteResource("Gameplay/KovaEventsDummies/Stall.json", Marked("Placeholder"));
        // The second binding takes the interface over from the one the installer made, so the
        // order matters.
        game.rebind = [](Container& container) {
            AssetBundlesInstaller::Install(container);
            container.Bind<FullHolder>().As<IAssetBundleHolder>();
        };
    }

    void Run() {
        server.TakeRequests();
        game.Start();
        FinishDownloads(game);
    }
    /// Between two events that are not on now.
    void Announce(const std::string& eventId, const std::string& bundle) {
        // Only the middle event can be current, and only while the game's clock stands between
        // 2026-05-01 and 2026-07-01. The bundle is pasted in as raw JSON, so a caller can also
        // pass the word null.
        server.Patch(SampleFiles::AppInfo, fmt::format(R"({{"EventsData": {{"Events": [
            {{"EventId": "over", "StartDate": "2026-01-01", "EndDate": "2026-02-01"}},
            {{"EventId": "{}", "StartDate": "2026-05-01", "EndDate": "2026-07-01", "AssetBundleData": {}}},
            {{"EventId": "later", "StartDate": "2026-08-01", "EndDate": "2026-09-01"}}]}}}})",
                                                       eventId, bundle));
    }
    /// The name of what a scene's place for this template gets.
    std::string Loaded(const std::string& templateId) {
        const Handle<Object> place = &game.Spawn(
            R"({"components": {"BaseEventLoaderObject": {"templateId": ")" + templateId + R"("}}})");
        // The loader gets one frame to fetch its template before it is asked for the result.
        game->Step();
        const BaseEventTemplateObject* loaded = place->Require<BaseEventLoaderObject>().GetEventObject();
        return loaded ? loaded->Name() : "nothing";
    }
    IAssetBundleHolder& Holder() { return game->Get<IAssetBundleHolder>(); }

    DataServer server;
    TestGame game;
    // One good template, one that is cut off after its first brace, and one entry whose name
    // climbs out of the folder it is unpacked to.
    const std::string fair =
        Zip({{"Stall.json", Marked("Downloaded")}, {"Broken.json", "{"}, {"../../../../../escaped", "x"}});
};

TEST_F(AssetBundlesTest, TheGameDownloadsNoneAndNorDoesThePlainHolder) {
    Announce("fair", Described("fair", fair));
    // Without a rebind the game keeps its own bindings. An event with a bundle is on, yet no
    // request may touch Resources, the folder under which OnServer places the bundles.
    game.rebind = nullptr;
    Run();
    EXPECT_THAT(server.TakeRequests(), Each(Not(HasSubstr("Resources"))));
    EXPECT_EQ(Loaded("Stall"), "Placeholder");
    EXPECT_EQ(Loaded("Unknown"), "nothing");

    // Now the installer alone, without FullHolder: its holder reports no event although one is
    // announced, and a reset must do no harm.
    game.rebind = AssetBundlesInstaller::Install;
    Run();
    Holder().ResetEventBundle();
    EXPECT_EQ(Holder().CurrentEventId(), "None");
    EXPECT_EQ(Holder().EventBundleState(), "-");
}

TEST_F(AssetBundlesTest, AnEventsBundleIsCheckedRetriedCachedAndReset) {
    // The event id and the bundle's name differ on purpose. The server's path uses the id, fair,
    // while the cache folder uses the name, fair-content.
    Announce("fair", Described("fair-content", fair));
    // A well-formed archive whose checksum is not the announced one, so it must be refused and the
    // placeholder shown.
    server.Answer(OnServer("Events/fair"), {Zip({{"Stall.json", Marked("Forged")}})});
    Run();
    EXPECT_EQ(Holder().CurrentEventId(), "fair");
    EXPECT_THAT(Holder().EventBundleState(), HasSubstr("Not loaded"));
    EXPECT_EQ(Loaded("Stall"), "Placeholder");

    server.Answer(OnServer("Events/fair"), {fair});
    server.TakeRequests();
    // The failed download is tried again by itself after about twenty seconds: nothing is asked
    // for in the first 19, and the request comes with the next one.
    game->Wait(19);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    game->Wait(1);
    FinishDownloads(game);
    EXPECT_THAT(Holder().EventBundleState(), HasSubstr(">Loaded"));
    EXPECT_EQ(Loaded("Stall"), "Downloaded");
    // The bundle's copy cannot be parsed and the game ships no template of this name, so there is
    // nothing to fall back on.
    EXPECT_EQ(Loaded("Broken"), "nothing");
    // Five steps up from a folder inside AppCache/KOVA/AssetBundles/fair-content lead to the data
    // root, where the entry would have landed.
    EXPECT_FALSE(exists(game.Data("escaped")));

    const std::string archive = "AppCache/KOVA/AssetBundles/fair-content/" + Hash + ".zip";
    // A new run finds the archive in the cache and does not ask for it again.
    Run();
    EXPECT_THAT(server.TakeRequests(), Not(Contains(OnServer("Events/fair"))));
    EXPECT_EQ(Loaded("Stall"), "Downloaded");

    // The cached archive is checked as well. This one does not match the announced checksum, so it
    // is fetched again and overwritten.
    game.WriteData(archive, Zip({{"Stall.json", Marked("Tampered")}}));
    Run();
    EXPECT_EQ(Loaded("Stall"), "Downloaded");
    EXPECT_EQ(ReadFile(game.Data(archive)), fair);

    // A reset drops the loaded bundle and deletes its archive, which brings the built-in template
    // back.
    Holder().ResetEventBundle();
    EXPECT_EQ(Loaded("Stall"), "Placeholder");
    EXPECT_FALSE(exists(game.Data(archive)));
}

TEST_F(AssetBundlesTest, ADownloadedTemplateMayOnlyShowThings) {
    const std::string marker = R"("BaseEventTemplateObject": {})";
    // Only the first may load; a number after # does not change which component is meant. The
    // others hide something forbidden in different places: on the root, behind a reference to
    // another template, on a grandchild, and in a part that amends a named child.
    const std::map<std::string, std::string> templates = {
        {"Shown", R"({"name": "Downloaded", "components": {)" + marker +
                      R"(, "CanvasGroup": {}}, "children": [{"components": {"CanvasGroup#2": {}}}]})"},
        {"Touched", R"({"name": "Downloaded", "components": {)" + marker + R"(, "UIItem": {}}})"},
        {"Nested", R"({"name": "Downloaded", "template": "Gameplay/KovaEventsDummies/Stall"})"},
        {"DeepDown", R"({"name": "Downloaded", "components": {)" + marker +
                         R"(}, "children": [{"children": [{"components": {"BoxCollider": {}}}]}]})"},
        {"Amended",
         R"({"name": "Downloaded", "components": {)" + marker +
             R"(}, "children": [{"name": "a"}], "parts": {"a": {"components": {"Draggable": {}}}}})"},
    };
    std::map<std::string, std::string> entries;
    for (const auto& [id, tree] : templates) {
        entries[id + ".json"] = tree;
        // Each id also has a built-in template, so a refused one shows as Placeholder and not as
        // nothing.
        game.WriteResource("Gameplay/KovaEventsDummies/" + id + ".json", Marked("Placeholder"));
    }
    const std::string archive = Zip(entries);
    Announce("fair", Described("fair-content", archive));
    server.Answer(OnServer("Events/fair"), {archive});
    Run();
    // The bundle as a whole is accepted. What is refused below is refused template by template.
    ASSERT_THAT(Holder().EventBundleState(), HasSubstr(">Loaded"));

    for (const auto& [id, tree] : templates)
        EXPECT_EQ(Loaded(id), id == "Shown" ? "Downloaded" : "Placeholder") << tree;
}

TEST_F(AssetBundlesTest, AHostileDescriptionIsNeitherDownloadedNorDeleted) {
    // In turn: an event id that climbs, a bundle name that climbs, an empty name, a hash that
    // climbs, and no bundle at all. The bad hash has 12 + 20 = 32 characters, as many as an
    // ordinary one, so its length does not give it away.
    const std::pair<std::string, std::string> cases[] = {
        {"../fair", Described("fair", fair)},
        {"fair", Described("..", fair)},
        {"fair", Described("", fair)},
        {"fair", Described("fair", fair, "../../../../" + std::string(20, 'a'))},
        {"fair", "null"}};
    server.Answer(OnServer("Events/fair"), {fair});
    // A bundle named "" or ".." would own the whole AssetBundles folder or its parent, and a reset
    // that deleted that folder would take this file along.
    game.WriteData("AppCache/KOVA/AssetBundles/other/kept", "x");
    for (const auto& [eventId, bundle] : cases) {
        Announce(eventId, bundle);
        Run();
        Holder().ResetEventBundle();
        EXPECT_THAT(server.TakeRequests(), Each(Not(HasSubstr("fair")))) << bundle;
        EXPECT_TRUE(exists(game.Data("AppCache/KOVA/AssetBundles/other/kept"))) << bundle;
    }
}

TEST_F(AssetBundlesTest, TheVoicesFollowTheLanguage) {
    OfferFourLanguages(game);
    game.Start().Get<ILocalizationController>().LocalizationChange("en", true); // There is no list yet.
    const Resources& resources = game->Get<Resources>();
    // The clip has to be real audio, so one of the game's own sounds is put into all three
    // bundles.
    const std::string clip = resources.Read(resources.List("Sounds", ".opus").at(0));
    std::string list;
    for (const std::string language : {"en", "de", "fr"}) {
        const std::string archive = Zip({{language + ".opus", clip}});
        server.Answer(OnServer("AssetBundles/voice/" + language), {archive});
        list += (list.empty() ? "" : ",") + Described(language, archive);
    }
    server.Answer(OnServer("AssetBundles/AssetBundlesData.json"), {R"({"VoicesBundles": [)" + list + "]}"});
    Run();
    EXPECT_TRUE(Holder().LoadAudioClip("en"));

    // The second change comes before the first download has had a frame to finish. Only the voices
    // of the last language may be left, and those of the first must be gone too.
    game->Get<ILocalizationController>().LocalizationChange("de", true);
    game->Get<ILocalizationController>().LocalizationChange("fr", true);
    FinishDownloads(game);
    EXPECT_FALSE(Holder().LoadAudioClip("en") || Holder().LoadAudioClip("de"));
    EXPECT_TRUE(Holder().LoadAudioClip("fr"));
}

TEST_F(AssetBundlesTest, OnlyADeviceOfTheDoubleSetFetchesItsAtlases) {
    // Describes the smallest atlas: a single page of one pixel with a single part, the same for
    // both sets.
    const auto manifest = [](const std::string& page) {
        const std::string pages = R"([{"file": ")" + page + R"(", "size": [1, 1]}])";
        return R"({"pages": {"x1": )" + pages + R"(, "x2": )" + pages +
               R"(}, "parts": [{"id": "", "parent": -1,
            "pivot": [0, 0], "bounds": [0, 0, 1, 1], "x1": [0, 0, 0, 1, 1], "x2": [0, 0, 0, 1, 1]}]})";
    };
    const std::string folder = "Assets/AssetBundles/Content/GraphicPlatforms/";
    // Kit finds its page in the archive, while Torn names one that is not there.
    const std::string archive = Zip({{folder + "Kit.x2.asset", manifest("Dot.png")},
                                     {folder + "Torn.x2.asset", manifest("Missing.png")},
                                     {"Pictures/Dot.png", EncodePng({1, 1, {9, 9, 9, 255}})}});
    // The file name on the server is the bundle's name and its version, which Described sets to 2.
    server.Answer(OnServer("AssetBundles/graphics/hd-graphics_2"), {archive});
    // The list also holds an entry with nothing but a name. The bundle fetched below is the one
    // described after it.
    game.WriteResource("HdGraphicsAssetBundlesDictionary.json",
                       R"({"Android": [{"Name": "older"}, )" + Described("hd-graphics", archive) + "]}");
    // x1 goes first, while nothing has been fetched yet, and x2 last because the checks after the
    // loop go on with that run.
    for (const GraphicPlatform set : {GraphicPlatform::x1, GraphicPlatform::x2}) {
        game.Start().Get<GraphicPlatformController>().SetGraphicPlatform(set);
        FinishDownloads(game);
        EXPECT_EQ(Holder().LoadSpriteAtlas("Kit.x2") != nullptr, set == GraphicPlatform::x2);
    }
    const Picture* atlas = Holder().LoadSpriteAtlas("Kit.x2");
    ASSERT_TRUE(atlas);
    // Finding the atlas is not enough: its page must also turn into a texture, which needs the
    // picture out of the bundle.
    EXPECT_TRUE(game->Get<PictureLibrary>().SpriteOf({atlas, &atlas->parts[0]}, PictureSet::x2).texture);
    EXPECT_FALSE(Holder().LoadSpriteAtlas("Torn.x2"));
}

} // namespace
} // namespace wisp
