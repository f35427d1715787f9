/*
 * Decodes a three-second film that is red, then green, then blue, and writes each answer as one
 * letter, so that a whole sequence of requests is compared as a string. The first tests cover
 * which picture belongs to a time and when none is given because it was given just before. The
 * others play the sound through a mixer and feed the decoder files that are missing, foreign, cut
 * or damaged, where a VideoError naming the file is the accepted failure.
 */
#include "platform/desktop/video/FfmpegVideoDecoder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "support/Ear.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace wisp {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The primary colour that fills the picture to its last pixel, as 'r', 'g' or 'b'.
char ColourOf(const Image& image) {
    // Steps back from the last byte to the first of the last four-byte pixel. A picture that is
    // not filled up to its corner therefore gives '?'.
    const uint8_t* pixel = &image.pixels.back() - 3;
    const auto brightest = std::max_element(pixel, pixel + 3) - pixel;
    // The limit of 240 leaves room for the loss in compression; the pixel must also be fully
    // opaque.
    return pixel[brightest] > 240 && pixel[3] == 255 ? "rgb"[brightest] : '?';
}

struct FfmpegVideoDecoderTest : testing::Test {
    const std::filesystem::path colours = FixtureFolder() / "media/colours.mp4";
    FfmpegVideoDecoder decoder;
};

TEST_F(FfmpegVideoDecoderTest, GivesThePictureForAnyTimeButNeverTheSameOneTwiceRunning) {
    const auto video = decoder.Open(colours);
    EXPECT_EQ(video->GetFacts().width, 34);
    EXPECT_EQ(video->GetFacts().height, 16);
    EXPECT_FLOAT_EQ(video->GetFacts().seconds, 3);

    std::string seen;
    // With ten pictures a second, 0.05 still falls in the first picture and 3.0 in the last, which
    // 2.95 has just given, so both yield '-'. Going back to 1.99 and 0.0 gives pictures again,
    // since only the one given last is held back.
    for (const double time : {0.0, 0.05, 0.95, 1.0, 2.95, 3.0, 1.99, 0.0}) {
        const auto picture = video->PictureAt(time);
        seen += picture ? ColourOf(*picture) : '-';
    }
    EXPECT_EQ(seen, "r-rgb-gr");
}

TEST_F(FfmpegVideoDecoderTest, APictureDecodedAheadIsGivenNextUnlessALaterOneIsDue) {
    const auto video = decoder.Open(colours);
    std::string seen;
    // Each pair decodes ahead to the first time, if there is one, and then asks for the second.
    const std::pair<std::optional<double>, double> steps[] = {
        {0.0, 0.0}, {{}, 0.0}, {1.5, 1.5}, {{}, 1.5}, {0.5, 0.5}, {0.5, 2.5}, {2.9, 2.95}, {2.95, 2.95}};
    // In the sixth step the picture decoded for 0.5 is passed over, as 2.5 asks for a later one.
    // In the seventh, 2.9 and 2.95 lie in the same picture, so the one decoded ahead is given; the
    // eighth asks for it again and gets nothing.
    for (const auto& [ahead, time] : steps) {
        if (ahead)
            video->DecodeTo(*ahead);
        const auto picture = video->PictureAt(time);
        seen += picture ? ColourOf(*picture) : '-';
    }
    EXPECT_EQ(seen, "r-g-rbb-");
}

TEST_F(FfmpegVideoDecoderTest, ItsSoundPlaysAndLoops) {
    Ear ear;
    AudioMixer mixer(&ear);
    // Only the sound is kept here, not the video that it came from, so it has to play without it.
    const auto playback = mixer.Play(decoder.Open(colours)->GetFacts().sound, {.loop = true});
    const auto step = [&] { mixer.Tick(1 / 60.0f); };
    EXPECT_NEAR(ear.Listen(2, step).Frequency(), 440, 5);
    // Carries the sound past the end of the three-second clip, so that the next line hears a later
    // pass.
    ear.Listen(2, step);
    EXPECT_NEAR(ear.Listen(1, step).Frequency(), 440, 5);
}

TEST_F(FfmpegVideoDecoderTest, WhatIsNotALocalMp4IsAnErrorThatNamesTheFile) {
    const TempFolder folder;
    const std::string good = ReadFile(colours).value();
    folder.Write("good.mp4", good);
    folder.Write("empty.mp4", "");
    folder.Write("noise.mp4", std::string(5000, 'x'));
    folder.Write("stump.mp4", good.substr(0, 200));
    folder.Write("cut.mp4", good.substr(0, good.size() * 3 / 4));
    // A playlist that names a good file beside it. Following it would succeed, so the expected
    // error shows that it is not followed; the "concat:" address below asks the same of the path.
    folder.Write("playlist.mp4", "ffconcat version 1.0\nfile good.mp4\n");
    std::vector<std::string> files = {"concat:" + colours.string()};
    for (const char* name : {"missing.mp4", "empty.mp4", "noise.mp4", "stump.mp4", "cut.mp4", "playlist.mp4"})
        files.push_back(folder / name);
    for (const std::string& file : files)
        EXPECT_THAT([&] { decoder.Open(file)->PictureAt(0); }, ThrowsMessage<VideoError>(HasSubstr(file)));
}

TEST_F(FfmpegVideoDecoderTest, DamageAnywhereGivesPicturesOrAnErrorButNoCrash) {
    const TempFolder folder;
    const LogCapture log;
    const std::string good = ReadFile(colours).value();
    AudioFrame frames[4096];
    // Damages one place at a time, always in a fresh copy. A step of 61 bytes spreads the places
    // over headers and media without trying every byte.
    for (size_t at = 0; at < good.size(); at += 61) {
        std::ofstream(folder / "damaged.mp4") << std::string(good).replace(at, 2, "\x7f\xff");
        try {
            const auto video = decoder.Open(folder / "damaged.mp4");
            // Damage may cost the film its sound or break it midway, so a missing sound or stream
            // is accepted and the rest is read to its end.
            if (const auto& sound = video->GetFacts().sound)
                for (auto stream = sound->Open(); stream && stream->Read(frames) > 0;) {
                }
            for (const double time : {0.0, 0.9, 2.9})
                video->PictureAt(time);
        } catch (const VideoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("damaged.mp4"));
        }
    }
}

} // namespace
} // namespace wisp
