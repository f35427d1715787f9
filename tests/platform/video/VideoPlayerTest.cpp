/*
 * Plays a film in a small world and watches the player from outside: its events are collected in
 * one string, its picture is read as the device would receive it, and its sound is what Run
 * returns after moving the world on. The film shows red, green and blue for a second each over a
 * 440 Hz tone, so a colour tells how far it has played. The tests cover pausing, resting, looping,
 * opening ahead, errors, the reuse of pixel memory and how long the decoding library stays loaded.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "platform/MediaWorld.h"
#include "support/LogCapture.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <libavcodec/version.h>

#include <set>

namespace wisp {
namespace {

/// Whether FFmpeg's decoding library is in the process.
bool CodecLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already there, so asking does not load it.
    // The handle counts as one more user, which is why it is closed again. The name carries the
    // major version that the test was built with: for 61 it is libavcodec.so.61.
    void* codec = dlopen("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
    if (codec)
        dlclose(codec);
    // Only tells whether there was a handle; the handle itself is no longer valid.
    return codec != nullptr;
}

#ifdef __SANITIZE_ADDRESS__
// The leak check needs every library to stay.
constexpr bool LibrariesUnload = false;
#else
constexpr bool LibrariesUnload = true;
#endif

struct VideoPlayerTest : MediaWorld {
    VideoPlayerTest() {
        player->OnPrepared.Subscribe(this, [this] { events += "prepared "; });
        player->OnEnded.Subscribe(this, [this] { events += "ended "; });
        player->OnError.Subscribe(this, [this](const std::string& text) { events += text; });
    }

    /// The colour of the new picture that drawing gives the device, as 'r', 'g' or 'b'; '=' if it gives no
    /// new one, and '-' if nothing is drawn.
    char Draw() {
        DrawList list;
        list.SetView(Rect::Around({}, {20, 15}));
        player->Draw(list);
        if (list.Batches().empty())
            return '-';
        // Taking the changes uses them up, so a second drawing without a new picture finds none
        // and gives '='. Tests that call Draw twice rely on this.
        const auto whole = list.Batches()[0].texture->TakeChanges().whole;
        const std::vector<uint8_t> pixels = whole ? whole->pixels : std::vector<uint8_t>();
        // Compares the red, green and blue of the first pixel; the fourth byte is the end of the
        // range and is not looked at.
        return pixels.empty() ? '=' : "rgb"[std::max_element(&pixels[0], &pixels[3]) - &pixels[0]];
    }

    Handle<VideoPlayer> player =
        Make(R"("VideoPlayer": {"clip": "media/colours", "size": [17, 17]})").Get<VideoPlayer>();
    std::string events;
};

TEST_F(VideoPlayerTest, StartedAndPausedAtOnceItShowsItsFirstPictureInItsOwnShape) {
    player->Play();
    player->Pause();
    // Nothing is reported from inside Play or Pause, only once the world runs.
    EXPECT_EQ(events, "");
    EXPECT_TRUE(Run(2).IsSilent());
    EXPECT_EQ(events, "prepared ");
    EXPECT_EQ(Draw(), 'r');
    EXPECT_EQ(Draw(), '=');
    // The film is 34 by 16, so fitting it into 17 by 17 halves it to 17 by 8.
    EXPECT_NEAR(Distance(player->Bounds().Size(), Vec2(17, 8)), 0, 0.001);
}

TEST_F(VideoPlayerTest, PlaysByTheClockSeenOrNotAndEndsOnce) {
    // Stops the game's time, which must not stop the film.
    world.Time().SetScale(0);
    player->Play();
    player->SetPictureHidden(true);
    EXPECT_NEAR(Run(1.5f).Frequency(), 440, 10);
    EXPECT_EQ(Draw(), '-');
    player->SetPictureHidden(false);
    // The film went on while hidden: after 1.5 seconds it is in its green part, not at the start.
    EXPECT_EQ(Draw(), 'g');
    Run(3);
    EXPECT_EQ(events, "prepared ended ");
    EXPECT_FALSE(player->IsPlaying());
    // At its end the film keeps its last picture, whereas Stop below takes the picture away.
    EXPECT_EQ(Draw(), 'b');

    player->Play();
    EXPECT_FALSE(Run(0.5f).IsSilent());
    EXPECT_EQ(Draw(), 'r');
    player->Stop();
    EXPECT_TRUE(Run(0.5f).IsSilent());
    EXPECT_EQ(Draw(), '-');
}

TEST_F(VideoPlayerTest, AtRestItKeepsItsPictureInSilenceAndPlaysAgainFromTheStart) {
    player->Rest();
    player->Prepare();
    Run(0.1f);
    EXPECT_EQ(events, "prepared ");
    EXPECT_EQ(Draw(), 'r');

    player->Play();
    Run(1.5f);
    EXPECT_EQ(Draw(), 'g');
    player->Rest();
    EXPECT_TRUE(Run(0.5f).IsSilent());
    // The green picture is still drawn, but nothing new is sent to the device.
    EXPECT_EQ(Draw(), '=');
    EXPECT_NEAR(Distance(player->Bounds().Size(), Vec2(17, 8)), 0, 0.001);
    EXPECT_NEAR(player->Length(), 3, 0.1);

    player->Play();
    EXPECT_FALSE(Run(0.5f).IsSilent());
    EXPECT_EQ(Draw(), 'r');
    Run(1);
    EXPECT_EQ(Draw(), 'g');
    // One for Prepare and one for each Play, because playing from rest prepares anew.
    EXPECT_EQ(events, "prepared prepared prepared ");
}

TEST_F(VideoPlayerTest, OpenedAheadItChangesNothingUntilItPlaysAsIfOpenedThen) {
    player->Play();
    Run(1.5f);
    EXPECT_EQ(Draw(), 'g');
    player->Rest();
    player->OpenAhead();
    Run(0.5f);
    EXPECT_EQ(events, "prepared ");
    // Had the first picture of the new opening been shown already, this would be 'r'.
    EXPECT_EQ(Draw(), '=');
    player->Play();
    EXPECT_FALSE(Run(0.5f).IsSilent());
    EXPECT_EQ(Draw(), 'r');
    EXPECT_EQ(events, "prepared prepared ");

    const LogCapture log;
    player->SetFile(FixtureFolder() / "media/tone.opus");
    player->OpenAhead();
    Run(0.5f);
    // The sound file cannot be played as a film, but the failure is held back until Play asks for
    // it.
    EXPECT_EQ(events, "prepared prepared ");
    player->Play();
    Run(0.1f);
    EXPECT_THAT(events, testing::HasSubstr("tone.opus"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, ALoopReportsEachPassAndItsListenerMayDestroyIt) {
    player->SetLoop(true);
    player->Play();
    Run(6.1f);
    EXPECT_FALSE(Run(0.2f).IsSilent());
    // Passes end at 3 and 6 seconds. At 6.3 the third has begun, hence the red picture below.
    EXPECT_EQ(events, "prepared ended ended ");
    EXPECT_EQ(Draw(), 'r');

    player->OnEnded.Subscribe(this, [this] {
        player->GetObject().SetActive(false);
        player->GetObject().Destroy();
    });
    // Goes from 6.3 to 9.3 seconds and so over the end at 9, where the listener destroys the
    // player while it is still reporting. The handle is then empty.
    Run(3);
    EXPECT_FALSE(player);
    EXPECT_TRUE(Run(0.2f).IsSilent());
}

TEST_F(VideoPlayerTest, DrawnInEveryFrameItShowsEachPictureOnTimeAcrossPausesAndLoops) {
    // Pictures are decoded ahead on the guess that the clock goes on; a pause or a new pass proves it wrong.
    player->SetLoop(true);
    player->Play();
    std::string shown;
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < std::lround(seconds * Ear::FramesPerSecond); ++frame) {
            Run(1.0f / Ear::FramesPerSecond);
            // Notes a colour only when it changes. A frame that draws nothing would be noted as
            // '-' and so fail the comparison, as would a picture shown too early.
            if (const char picture = Draw(); picture != '=' && (shown.empty() || shown.back() != picture))
                shown += picture;
        }
    };
    watch(1.5f);
    player->Pause();
    watch(1);
    EXPECT_EQ(shown, "rg");
    player->Play();
    watch(3);
    // Playing goes on from 1.5 seconds to 4.5: blue from 2, then red from 3 and green from 4 in
    // the second pass.
    EXPECT_EQ(shown, "rgbrg");
}

TEST_F(VideoPlayerTest, NewPicturesTakeThePixelsOfThoseThatTheDeviceAndTheTextureHaveLetGo) {
    player->SetLoop(true);
    player->Play();
    std::set<const uint8_t*> rooms;
    int pictures = 0;
    // Drawn in every frame, and in every third, as when the device takes a picture only now and then.
    for (const int framesPerDrawing : {1, 3})
        for (int frame = 0; frame < 90; ++frame) {
            Run(1.0f / Ear::FramesPerSecond);
            DrawList list;
            list.SetView(Rect::Around({}, {20, 15}));
            player->Draw(list);
            // The player draws in each frame all the same; only the taking of its changes is
            // skipped.
            if (frame % framesPerDrawing != 0 || list.Batches().empty())
                continue;
            // The picture taken is held only within this block. Keeping it longer would keep its
            // pixels from being used again.
            if (const auto whole = list.Batches()[0].texture->TakeChanges().whole) {
                ++pictures;
                rooms.insert(whole->pixels.data());
            }
        }
    EXPECT_GT(pictures, 20);
    // Counts distinct addresses: more than twenty pictures have to share at most four blocks of
    // pixels.
    EXPECT_LE(rooms.size(), 4u);
}

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedIsReportedByName) {
    const LogCapture log;
    player->SetFile(FixtureFolder() / "media/tone.opus");
    player->Play();
    Run(1);
    // The whole text must match, so no "prepared " came before it, and the excluded colons mean
    // that the reason is not wrapped in a second message.
    EXPECT_THAT(events, testing::MatchesRegex("Cannot play [^:]*/tone.opus: [^:]*"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Draw(), '-');
}

TEST_F(VideoPlayerTest, KeepsTheDecoderReadyFromItsFirstOpeningToItsEnd) {
    // Without a sound, nothing but the player holds the decoder while it rests.
    player->SetFile(FixtureFolder() / "media/silent.mp4");
    player->Play();
    Run(0.5f);
    player->Rest();
    Run(0.5f);
    // The player is at rest and the film has no sound, so the player alone accounts for the
    // library still being there.
    EXPECT_TRUE(CodecLoaded());
    player->Play();
    Run(1.2f);
    EXPECT_EQ(Draw(), 'g');

    player->GetObject().Destroy();
    // Lets the world run on after the destruction before looking. A decoder still held anywhere
    // else in the process would keep the library loaded as well.
    Run(0.1f);
    if (LibrariesUnload) {
        EXPECT_FALSE(CodecLoaded());
    }
    // Loaded afresh, it plays as well as the first time.
    player = Make(R"("VideoPlayer": {"clip": "media/colours"})").Get<VideoPlayer>();
    player->Play();
    EXPECT_NEAR(Run(1.5f).Frequency(), 440, 10);
    EXPECT_EQ(Draw(), 'g');
}

} // namespace
} // namespace wisp
