/*
 * Checks how the tables of an MP4 file are read, first directly and then through the track and the
 * decoder that rely on them. One good film serves throughout: its sample table is compared with
 * the bytes of the file, and single fields of it are overwritten to see which error results. The
 * helpers find a box by its type and write numbers into it, so each damage is given as an offset
 * from the start of a box. The last tests cover seeking by key frames, the start of the sound and
 * which libraries are loaded.
 */
#include "platform/desktop/video/Mp4File.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "platform/desktop/video/FfmpegVideoDecoder.h"
#include "platform/desktop/video/Mp4Track.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace wisp {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path ColoursMp4 = FixtureFolder() / "media/colours.mp4";

/// Where the first box of that type begins: the video's, in the colours, whose first track it is.
size_t BoxAt(const std::string& file, std::string_view type) {
    // A box begins with four bytes of size and then its type, so it starts four bytes before the
    // letters found. The media data ends this film, so the search meets the tables before any
    // media bytes that might look alike.
    const size_t found = file.find(type);
    EXPECT_NE(found, std::string::npos) << type;
    return found - 4;
}

// Writes the highest byte first, as MP4 stores its numbers: 0x10000 becomes 00 01 00 00.
void Put32(std::string& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

/// The fields of a full box begin after its size, type, version and flags.
constexpr size_t FullBoxFields = 12;

TEST(Mp4FileTest, TellsWhereEachSampleLiesAndWhenItShows) {
    const Mp4File file(ColoursMp4);
    const Mp4File::Track* video = file.Find(Mp4File::Kind::Video);
    const Mp4File::Track* sound = file.Find(Mp4File::Kind::Audio);
    // Stops the test here, since both pointers are followed below.
    ASSERT_TRUE(video && sound);
    EXPECT_EQ(file.Find(Mp4File::Kind::Other), nullptr);
    EXPECT_EQ(video->format, "avc1");
    EXPECT_EQ(sound->format, "mp4a");
    EXPECT_EQ(video->samples.size(), 30);
    // Durations are counted in the track's own ticks, so three seconds are three times its ticks
    // per second.
    EXPECT_EQ(video->duration, 3 * video->ticksPerSecond);

    // Ten pictures a second, shown in order from the first moment although decoded out of it, with a key
    // frame every fifteen.
    std::vector<int64_t> shown;
    std::string keys;
    for (const Mp4File::Sample& sample : video->samples) {
        shown.push_back(sample.showTime);
        keys += sample.key ? 'k' : '.';
        // A picture cannot be shown before it is decoded.
        EXPECT_LE(sample.decodeTime, sample.showTime);
    }
    std::ranges::sort(shown);
    // Picture i is due at i tenths of a second: number 15 shows at 1.5 times the ticks per second.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], static_cast<int64_t>(i) * video->ticksPerSecond / 10);
    EXPECT_EQ(keys, "k..............k..............");
    // The encoder's priming comes before the sound's first moment.
    EXPECT_LT(sound->samples.front().showTime, 0);
    // So the priming is exactly one sample long, and its time is negative rather than cut to zero.
    EXPECT_EQ(sound->samples[1].showTime, 0);

    // The samples of both tracks tile the media data, which ends the file.
    std::vector<std::pair<uint64_t, uint64_t>> spans;
    for (const auto* track : {video, sound})
        for (const Mp4File::Sample& sample : track->samples)
            spans.emplace_back(sample.offset, sample.offset + sample.size);
    // The two tracks are interleaved in the file, so their spans adjoin only once sorted together.
    std::ranges::sort(spans);
    const std::string bytes = ReadFile(ColoursMp4).value();
    // The media begins after the eight bytes of the box's size and type.
    EXPECT_EQ(spans.front().first, BoxAt(bytes, "mdat") + 8);
    for (size_t i = 1; i < spans.size(); ++i)
        EXPECT_EQ(spans[i].first, spans[i - 1].second);
    EXPECT_EQ(spans.back().second, bytes.size());

    // A sample read is the bytes where the table says that it lies.
    const Mp4File::Sample& last = video->samples.back();
    std::vector<uint8_t> read(last.size);
    file.Read(last, read);
    // The bytes of the string are converted because char may be signed, where 0xff would be -1 and
    // not equal 255.
    EXPECT_TRUE(std::ranges::equal(read, bytes.substr(last.offset, last.size), {}, {},
                                   [](char byte) { return static_cast<uint8_t>(byte); }));
}

TEST(Mp4FileTest, ABrokenFileIsReportedWithWhatIsWrong) {
    const std::string good = ReadFile(ColoursMp4).value();
    const size_t stbl = BoxAt(good, "stbl");
    const size_t stsz = BoxAt(good, "stsz");
    const size_t stco = BoxAt(good, "stco");
    const size_t stsc = BoxAt(good, "stsc");
    const size_t stts = BoxAt(good, "stts");
    const size_t stss = BoxAt(good, "stss");
    const size_t mdhd = BoxAt(good, "mdhd");
    const size_t esds = BoxAt(good, "esds");
    const size_t moov = BoxAt(good, "moov");
    // Entry 28, counted from zero, of the chunk offsets: after the 12 bytes of header and the 4 of
    // the count, 4 * 28 more lead to byte 128 of the box.
    const size_t lastChunk = stco + FullBoxFields + 4 + 4 * 28;

    // One way to spoil the good film. The damage is done in place to a copy, and the reason is the
    // text that must follow the file's name in the error.
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* why;
    };
    // A box whose size cannot be right is blamed on its parent, as with 0x10000 or 7, which is
    // less than the eight bytes of a header. Wrong contents are blamed on the box itself. Several
    // numbers miss by just one: the film has 30 pictures, so 31 sizes, times for 29 and a key
    // frame numbered 31 must all be refused.
    const Case cases[] = {
        {"cut in its movie box", [&](std::string& f) { f.resize(moov + 1000); }, "it is cut short"},
        {"cut in its media", [&](std::string& f) { f.resize(f.size() - 100); }, "it is cut short"},
        {"a box larger than its parent", [&](std::string& f) { Put32(f, stsz, 0x10000); },
         "its stbl box is damaged"},
        {"a box smaller than its header", [&](std::string& f) { Put32(f, stsz, 7); },
         "its stbl box is damaged"},
        {"more sizes than the table holds", [&](std::string& f) { Put32(f, stsz + FullBoxFields + 4, 31); },
         "its stsz box is damaged"},
        {"countless samples of one size",
         [&](std::string& f) {
             // A common size other than zero means that no list of sizes follows, so the length of
             // the box no longer limits how many samples it may claim.
             Put32(f, stsz + FullBoxFields, 1);
             Put32(f, stsz + FullBoxFields + 4, 0xffffffff);
         },
         "its stsz box is damaged"},
        {"fewer times than samples", [&](std::string& f) { Put32(f, stts + FullBoxFields + 4, 29); },
         "its stts box is damaged"},
        {"a chunk past the end", [&](std::string& f) { Put32(f, lastChunk, 0x7fffff00); }, "it is cut short"},
        {"a run of chunks that are not there",
         [&](std::string& f) { Put32(f, stsc + FullBoxFields + 4 + 12, 100); }, "its stsc box is damaged"},
        {"chunks too few for the samples", [&](std::string& f) { Put32(f, stco + FullBoxFields, 20); },
         "its stsc box is damaged"},
        {"a key frame beyond the table", [&](std::string& f) { Put32(f, stss + FullBoxFields + 8, 31); },
         "its stss box is damaged"},
        {"a clock that stands still", [&](std::string& f) { Put32(f, mdhd + FullBoxFields + 8, 0); },
         "its mdhd box is damaged"},
        {"a sound's descriptor longer than its box",
         [&](std::string& f) { f[esds + FullBoxFields + 1] = 0x7f; }, "its esds box is damaged"},
        {"no sample table", [&](std::string& f) { f.replace(stbl + 4, 4, "free"); },
         "its minf box has no stbl box"},
        {"an empty sample table",
         [&](std::string& f) {
             // The key frame table has to go as well: its entries would lie beyond an empty table
             // and be reported first.
             Put32(f, stsz + FullBoxFields + 4, 0);
             f.replace(stss + 4, 4, "free");
         },
         "its pictures are missing"},
        {"no movie", [&](std::string& f) { f.replace(moov + 4, 4, "free"); }, "it has no moov box"},
        {"something else", [&](std::string& f) { f = "ffconcat version 1.0\nfile good.mp4\n"; },
         "it is not an MP4 file"},
    };

    const TempFolder folder;
    FfmpegVideoDecoder decoder;
    // Decodes a picture as well as opening the file, since the error may come from either. All the
    // cases share one decoder, so a failure must not spoil the next attempt.
    const auto expectFailure = [&](const std::string& file, const char* why) {
        EXPECT_THAT([&] { decoder.Open(file)->PictureAt(0); },
                    ThrowsMessage<VideoError>(HasSubstr(fmt::format("{}: {}", file, why))));
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The offsets were taken from the good film, so each case starts from a fresh copy and
        // damages do not add up.
        std::string damaged = good;
        each.damage(damaged);
        folder.Write("damaged.mp4", damaged);
        expectFailure(folder / "damaged.mp4", each.why);
    }
    // Nor does anything but a plain file open, nor wait for a writer.
    ASSERT_EQ(::mkfifo((folder / "pipe.mp4").c_str(), 0600), 0);
    expectFailure(folder / "pipe.mp4", "it is not a plain file");
    expectFailure(folder.Path(), "it is not a plain file");
}

TEST(Mp4FileTest, SeeksToTheLastKeyFrameThatShowsNoLaterThanTheTime) {
    Mp4Track track(std::make_shared<const Ffmpeg>(), ColoursMp4, AVMEDIA_TYPE_VIDEO);
    // Its key frames show at 0 and 1.5 s; the second is decoded before 1.4 s.
    const std::pair<double, double> cases[] = {{1.45, 0}, {1.5, 1.5}, {2.9, 1.5}, {0, 0}, {60, 1.5}, {-1, 0}};
    for (const auto& [time, shown] : cases) {
        track.Seek(time);
        // The first frame after a seek is the key frame itself, not the one due at the time: after
        // seeking to 2.9 it is the one at 1.5. Whoever wants the later picture has to decode on
        // from there.
        const Mp4Track::Frame frame = track.Next();
        ASSERT_TRUE(frame);
        EXPECT_DOUBLE_EQ(track.TimeOf(*frame), shown) << time;
    }
}

TEST(Mp4FileTest, TheSoundStartsWithTheFirstPictureAndNeedsNoContainerLibrary) {
    FfmpegVideoDecoder decoder;
    const auto video = decoder.Open(ColoursMp4);
    const auto stream = video->GetFacts().sound->Open();
    // Room for a hundredth of a second, which a single Read has to fill.
    AudioFrame frames[AudioRate / 100];
    ASSERT_EQ(stream->Read(frames), std::size(frames));
    // The tone is at half of full scale from its first moment.
    const auto loud = [](const AudioFrame& frame) { return std::abs(frame.left) > 8000; };
    // The priming sample must have been left out, or its length would come before the tone.
    EXPECT_LT(std::ranges::find_if(frames, loud) - frames, 48);

    std::ostringstream maps;
    // Lists every file mapped into the process, and so the shared libraries loaded at this moment,
    // while the video is still open. Finding libavcodec shows that the list can be relied on for
    // the absence of libavformat. The check covers the whole process, so it also fails if any
    // other code in this program loads that library.
    maps << std::ifstream("/proc/self/maps").rdbuf();
    EXPECT_THAT(maps.str(), HasSubstr("libavcodec"));
    EXPECT_THAT(maps.str(), testing::Not(HasSubstr("libavformat")));
}

} // namespace
} // namespace wisp
