#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "engine/base/Files.h"
#include "engine/base/Image.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/pictures/Png.h"
#include "framework/scenes/LevelChanger.h"
#include "support/Fixtures.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace wisp {
namespace {

// Each scene at a fixed moment, drawn as the game draws it, against the picture in tests/fixtures/frames.
// A change to the renderer must leave these as they are. When what stands in a scene changes on purpose,
// remake the pictures with the code from before any change to the renderer:
//
//     WISP_REMAKE_FRAMES=1 ctest --preset default -R FramesTest
//
// which writes them into the source tree, where git shows what changed.

constexpr int FrameWidth = 960;
constexpr int FrameHeight = 540;
/// A pixel that moves by more than this in any colour can be seen to change.
constexpr int SeenChange = 8;
/// So many pixels in a million may change that much: an edge's worth of rounding.
constexpr long ChangedPerMillion = 100;
/// The mean change of all colours, which catches a shade that changes a little over a wide area.
constexpr double MostMeanChange = 0.25;

struct Difference {
    long changed = 0;
    double meanChange = 0;
    int largest = 0;
};

Difference Compare(const Image& frame, const Image& reference) {
    Difference difference;
    long total = 0;
    for (size_t pixel = 0; pixel + 3 < frame.pixels.size(); pixel += 4) {
        int largest = 0;
        for (size_t channel = 0; channel < 3; ++channel) {
            const int change = std::abs(frame.pixels[pixel + channel] - reference.pixels[pixel + channel]);
            largest = std::max(largest, change);
            total += change;
        }
        difference.changed += largest > SeenChange;
        difference.largest = std::max(difference.largest, largest);
    }
    difference.meanChange = static_cast<double>(total) / static_cast<double>(frame.pixels.size() / 4 * 3);
    return difference;
}

class FramesTest : public testing::Test {
protected:
    FramesTest() {
        game.setup.options.width = FrameWidth;
        game.setup.options.height = FrameHeight;
        game.Start();
    }

    /// Draws the frame of now, and holds it to the picture of that name.
    void Expect(const std::string& name) {
        SCOPED_TRACE(name);
        const Image frame = game->Render();
        const std::filesystem::path reference = FixtureFolder() / "frames" / (name + ".png");
        if (std::getenv("WISP_REMAKE_FRAMES")) {
            std::filesystem::create_directories(reference.parent_path());
            ASSERT_TRUE(ReplaceFile(reference, EncodePng(frame)));
            return;
        }
        const auto bytes = ReadFile(reference);
        ASSERT_TRUE(bytes) << "There is no " << reference << "; WISP_REMAKE_FRAMES=1 makes it";
        const Image expected = DecodePng(*bytes, reference.string());
        ASSERT_EQ(expected.width, frame.width);
        ASSERT_EQ(expected.height, frame.height);

        const Difference difference = Compare(frame, expected);
        const long mostChanged = ChangedPerMillion * frame.width * frame.height / 1'000'000;
        if (difference.changed > mostChanged || difference.meanChange > MostMeanChange) {
            const std::filesystem::path drawn =
                std::filesystem::temp_directory_path() / "wisp-frames" / (name + ".png");
            std::filesystem::create_directories(drawn.parent_path());
            (void)ReplaceFile(drawn, EncodePng(frame));
            ADD_FAILURE() << difference.changed << " pixels changed by more than " << SeenChange
                          << " (at most " << mostChanged << "), by " << difference.largest
                          << " at most and by " << difference.meanChange << " on average (at most "
                          << MostMeanChange << "); the frame drawn is " << drawn;
        }
    }

    /// Until that scene has loaded and the load screen has gone, then for as long again as it takes to
    /// settle.
    void WaitForScene(std::string_view scene, float seconds) {
        const LevelChanger& levels = game->Get<LevelChanger>();
        ASSERT_TRUE(game->WaitUntil(
            [&] { return game->GetWorld().SceneName() == scene && !levels.IsLoadingStarted(); }, 20))
            << scene;
        game->Wait(seconds);
    }

    /// Starts the random source afresh, so that what a scene draws does not hang on what the scenes before it
    /// drew.
    void Reseed() { game->GetWorld().Rng() = Random(1); }

    /// Over the street in view, as its super event brings it, with its rain part way down and the clouds
    /// part way across.
    void ShowTheStorm() {
        Object* storm = game->GetWorld().SceneServices().Root().Find("Storm");
        ASSERT_TRUE(storm);
        storm->SetActive(true);
        game->Wait(0.7f);
    }

    TestGame game;
};

/// Drawn a frame at a time, the device draws again only what changed; that must show what a whole frame does.
/// Within a clipped box the renderer may round a shade the other way, in each of two blended layers.
void ExpectEachFrameAsAWholeOne(Driver& game, std::string_view scene) {
    SCOPED_TRACE(scene);
    for (int frame = 0; frame < 12; ++frame) {
        game.Step();
        const Image drawn = game.Render(), whole = game.Render(true);
        long differ = 0, seen = 0;
        int left = drawn.width, top = drawn.height, right = 0, bottom = 0, largest = 0;
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                for (size_t channel = 0; channel < 3; ++channel) {
                    const size_t at = (static_cast<size_t>(y) * drawn.width + x) * 4 + channel;
                    if (const int change = std::abs(drawn.pixels[at] - whole.pixels[at])) {
                        ++differ;
                        seen += change > 2;
                        largest = std::max(largest, change);
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
                }
        ASSERT_EQ(seen, 0) << differ << " differ in frame " << frame << ": from " << left << ", " << top
                           << " to " << right << ", " << bottom << ", by " << largest << " at most";
    }
}

TEST_F(FramesTest, EveryScenesLookStaysAsItWas) {
    game->Wait(1);
    Expect("Logo");

    WaitForScene("MenuMain", 2);
    Expect("MenuMain");
    game->Tap("Settings");
    game->Wait(2);
    Expect("Settings");
    game->Back();
    game->Wait(1);

    Reseed();
    game->Tap("Play");
    WaitForScene("MenuChoose", 3);
    Expect("MenuChoose");

    for (const LocationId street : {LocationId::Avenue, LocationId::Suburb, LocationId::Docks}) {
        Reseed();
        VisitStreet(*game, street);
        WaitForScene("Locations", 4);
        Expect(std::string(NameOf(street)));
    }
    ShowTheStorm();
    Expect("DocksStorm");

    Reseed();
    GamePlayer(*game).Open(EventId::Loc1Tibbo);
    WaitForScene("Gameplay", 4);
    Expect("Loc1Tibbo");
}

TEST_F(FramesTest, EveryScenesFramesDrawnOneByOneShowWhatWholeOnesWould) {
    WaitForScene("MenuMain", 1);
    ExpectEachFrameAsAWholeOne(*game, "MenuMain");
    game->Tap("Play");
    WaitForScene("MenuChoose", 1);
    ExpectEachFrameAsAWholeOne(*game, "MenuChoose");
    for (const LocationId street : {LocationId::Avenue, LocationId::Suburb, LocationId::Docks}) {
        VisitStreet(*game, street);
        WaitForScene("Locations", 2);
        ExpectEachFrameAsAWholeOne(*game, NameOf(street));
    }
    ShowTheStorm();
    ExpectEachFrameAsAWholeOne(*game, "the storm");
    GamePlayer(*game).Open(EventId::Loc1Tibbo);
    WaitForScene("Gameplay", 2);
    ExpectEachFrameAsAWholeOne(*game, "Loc1Tibbo");
    GamePlayer(*game).Play(1);
    ExpectEachFrameAsAWholeOne(*game, "the win");
}

} // namespace
} // namespace wisp
