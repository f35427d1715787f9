#include "platform/desktop/video/Mp4File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace wisp {
namespace {

namespace fs = std::filesystem;

/// The game's videos last seconds and hold a few hundred samples; beyond these bounds a file is damaged.
constexpr uint64_t MostMovieBytes = 4 << 20;
constexpr uint32_t MostSamples = 1 << 18;
constexpr uint32_t MostSampleBytes = 16 << 20;
/// The boxes that an MP4 file may begin with, and how many may come before the movie's.
constexpr std::array<std::string_view, 8> Openings = {"ftyp", "moov", "mdat", "free",
                                                      "skip", "wide", "pdin", "styp"};
constexpr int MostTopBoxes = 1000;
/// Larger times are taken to be unknown, which also keeps sums of them from overflowing.
constexpr uint64_t MostTicks = uint64_t{1} << 60;
/// A media time of -1 in an edit list shows nothing for the edit's length.
constexpr int64_t EmptyEdit = -1;

[[noreturn]] void Fail(std::string_view why) {
    throw Mp4File::Damaged(std::string(why));
}

[[noreturn]] void FailIn(std::string_view box) {
    throw Mp4File::Damaged(fmt::format("its {} box is damaged", box));
}

/// The bytes of one box, read front to back; reading past their end is damage to that box.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::string_view box) : _bytes(bytes), _box(box) {}

    size_t Left() const { return _bytes.size(); }
    std::string_view Box() const { return _box; }

    std::span<const uint8_t> Take(uint64_t count) {
        if (count > _bytes.size())
            FailIn(_box);
        const auto taken = _bytes.first(static_cast<size_t>(count));
        _bytes = _bytes.subspan(static_cast<size_t>(count));
        return taken;
    }

    void Skip(uint64_t count) { Take(count); }

    uint64_t Unsigned(size_t bytes) {
        uint64_t value = 0;
        for (const uint8_t byte : Take(bytes))
            value = value << 8 | byte;
        return value;
    }

    uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
    uint64_t U64() { return Unsigned(8); }

    /// A full box's version; its flags are skipped.
    uint8_t Version() {
        const uint8_t version = U8();
        Skip(3);
        return version;
    }

    /// A table's count of entries, each of `entryBytes` bytes, all of which must be there.
    uint32_t Count(size_t entryBytes) {
        const uint32_t count = U32();
        if (count > Left() / entryBytes)
            FailIn(_box);
        return count;
    }

private:
    std::span<const uint8_t> _bytes;
    std::string_view _box;
};

struct Box {
    std::string_view type;
    std::span<const uint8_t> body;
};

/// Calls `visit` with each box that fills the bytes, a box's body or the part of it after its own fields.
template <class Visit>
void ForEachBox(std::span<const uint8_t> bytes, std::string_view parent, Visit visit) {
    constexpr size_t HeaderBytes = 8;
    Reader reader(bytes, parent);
    // Some writers end a list of boxes with four bytes of nought, which are no box.
    while (reader.Left() >= HeaderBytes) {
        uint64_t size = reader.U32();
        const auto type = reader.Take(4);
        uint64_t header = HeaderBytes;
        if (size == 1) {
            size = reader.U64();
            header += 8;
        }
        // A size of nought, "to the end of the file", is for the last box of the file alone.
        if (size < header)
            FailIn(parent);
        visit(Box{{reinterpret_cast<const char*>(type.data()), type.size()}, reader.Take(size - header)});
    }
}

/// The first box of that type among the bytes' boxes, every one of which is checked.
std::optional<Box> FindBox(std::span<const uint8_t> bytes, std::string_view type, std::string_view parent) {
    std::optional<Box> found;
    ForEachBox(bytes, parent, [&](const Box& box) {
        if (!found && box.type == type)
            found = box;
    });
    return found;
}

Reader Need(std::span<const uint8_t> bytes, std::string_view type, std::string_view parent) {
    const std::optional<Box> box = FindBox(bytes, type, parent);
    if (!box)
        Fail(fmt::format("its {} box has no {} box", parent, type));
    return {box->body, type};
}

std::span<const uint8_t> BodyOf(std::span<const uint8_t> bytes, std::string_view type,
                                std::string_view parent) {
    Reader box = Need(bytes, type, parent);
    return box.Take(box.Left());
}

/// Converts between two clocks, giving up where the result would not be a time that we can use.
int64_t Rescale(uint64_t ticks, uint64_t from, uint64_t to) {
    const double scaled =
        std::round(static_cast<double>(ticks) * static_cast<double>(to) / static_cast<double>(from));
    return scaled < static_cast<double>(MostTicks) ? static_cast<int64_t>(scaled) : 0;
}

/// Where the first edit that shows the media starts it, and how long all the edits show, in the track's
/// ticks. Other edits that skip or repeat parts of it are not followed.
struct Edits {
    int64_t shift = 0;
    int64_t length = 0;
};

Edits ReadEdits(Reader elst, uint32_t movieTicksPerSecond, uint32_t ticksPerSecond) {
    const uint8_t version = elst.Version();
    const size_t timeBytes = version == 1 ? 8 : 4;
    const uint32_t count = elst.Count(2 * timeBytes + 4);
    if (count == 0)
        return {};
    if (movieTicksPerSecond == 0)
        Fail("its mvhd box is damaged");
    uint64_t delay = 0;
    uint64_t length = 0;
    std::optional<int64_t> start;
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t segment = elst.Unsigned(timeBytes);
        uint64_t mediaTime = elst.Unsigned(timeBytes);
        elst.Skip(4);
        if (version != 1)
            mediaTime = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(mediaTime)));
        const auto time = static_cast<int64_t>(mediaTime);
        length += segment;
        if (segment >= MostTicks || length >= MostTicks || time < EmptyEdit ||
            time >= static_cast<int64_t>(MostTicks))
            FailIn("elst");
        if (time == EmptyEdit && !start)
            delay += segment;
        else if (!start)
            start = time;
    }
    return {.shift = Rescale(delay, movieTicksPerSecond, ticksPerSecond) - start.value_or(0),
            .length = Rescale(length, movieTicksPerSecond, ticksPerSecond)};
}

/// A descriptor of an esds box: its tag, and a reader of its body.
Reader ReadDescriptor(Reader& reader, uint8_t& tag) {
    tag = reader.U8();
    uint64_t length = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t byte = reader.U8();
        length = length << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            break;
    }
    return {reader.Take(length), reader.Box()};
}

/// Finds the decoder's configuration of an MPEG-4 audio entry: its object type and its specific information.
void ReadEsds(Reader esds, Mp4File::Track& track) {
    constexpr uint8_t EsTag = 3;
    constexpr uint8_t DecoderConfigTag = 4;
    constexpr uint8_t DecoderSpecificTag = 5;
    esds.Version();
    uint8_t tag = 0;
    Reader es = ReadDescriptor(esds, tag);
    if (tag != EsTag)
        FailIn("esds");
    es.Skip(2);
    const uint8_t flags = es.U8();
    if (flags & 0x80)
        es.Skip(2);
    if (flags & 0x40)
        es.Skip(es.U8());
    if (flags & 0x20)
        es.Skip(2);
    while (es.Left() > 0) {
        Reader config = ReadDescriptor(es, tag);
        if (tag != DecoderConfigTag)
            continue;
        track.objectType = config.U8();
        config.Skip(12);
        while (config.Left() > 0) {
            Reader specific = ReadDescriptor(config, tag);
            if (tag == DecoderSpecificTag) {
                const auto bytes = specific.Take(specific.Left());
                track.configuration.assign(bytes.begin(), bytes.end());
                return;
            }
        }
        return;
    }
}

void ReadSampleEntry(Reader stsd, Mp4File::Track& track) {
    stsd.Version();
    stsd.Skip(4);
    // Later entries would describe samples that the first does not, which no video of ours has.
    std::optional<Box> entry;
    ForEachBox(stsd.Take(stsd.Left()), "stsd", [&](const Box& box) {
        if (!entry)
            entry = box;
    });
    if (!entry)
        Fail("its stsd box has no sample entry");
    track.format = entry->type;
    Reader fields(entry->body, "stsd");
    fields.Skip(8); // reserved, and the index of the data reference
    if (track.kind == Mp4File::Kind::Video) {
        fields.Skip(16);
        track.width = fields.U16();
        track.height = fields.U16();
        fields.Skip(50);
        if (const auto avcC = FindBox(fields.Take(fields.Left()), "avcC", "stsd"))
            track.configuration.assign(avcC->body.begin(), avcC->body.end());
    } else {
        const uint16_t version = fields.U16();
        fields.Skip(6);
        track.channels = fields.U16();
        fields.Skip(6);
        track.sampleRate = static_cast<int>(fields.U32() >> 16);
        // QuickTime's later versions of the entry add fields before its boxes.
        fields.Skip(version == 1 ? 16 : version == 2 ? 36 : 0);
        if (const auto esds = FindBox(fields.Take(fields.Left()), "esds", "stsd"))
            ReadEsds({esds->body, "esds"}, track);
    }
}

void ReadSizes(std::span<const uint8_t> stbl, uint64_t fileSize, std::vector<Mp4File::Sample>& samples) {
    if (const auto stz2 = FindBox(stbl, "stz2", "stbl")) {
        Reader sizes(stz2->body, "stz2");
        sizes.Version();
        sizes.Skip(3);
        const uint8_t bits = sizes.U8();
        const uint32_t count = sizes.U32();
        if ((bits != 4 && bits != 8 && bits != 16) || count > MostSamples || count > sizes.Left() * 8 / bits)
            FailIn("stz2");
        samples.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            if (bits != 4) {
                samples[i].size = static_cast<uint32_t>(sizes.Unsigned(bits / 8));
            } else if (i % 2 == 0) {
                // Two sizes share a byte, the first in its high half.
                const uint8_t pair = sizes.U8();
                samples[i].size = pair >> 4;
                if (i + 1 < count)
                    samples[i + 1].size = pair & 0xf;
            }
        }
        return;
    }
    Reader sizes = Need(stbl, "stsz", "stbl");
    sizes.Version();
    const uint32_t fixed = sizes.U32();
    const uint32_t count = fixed == 0 ? sizes.Count(4) : sizes.U32();
    // Samples of one size have no entries to bound their count, but the file does.
    if (count > MostSamples || (fixed > 0 && count > fileSize / fixed))
        FailIn("stsz");
    samples.resize(count);
    for (Mp4File::Sample& sample : samples)
        sample.size = fixed == 0 ? sizes.U32() : fixed;
}

/// Chunks of consecutive samples, and runs of chunks with as many samples each.
void ReadOffsets(std::span<const uint8_t> stbl, uint64_t fileSize, std::vector<Mp4File::Sample>& samples) {
    const bool wide = FindBox(stbl, "co64", "stbl").has_value();
    Reader offsets = Need(stbl, wide ? "co64" : "stco", "stbl");
    offsets.Version();
    std::vector<uint64_t> chunks(offsets.Count(wide ? 8 : 4));
    for (uint64_t& chunk : chunks)
        chunk = wide ? offsets.U64() : offsets.U32();

    Reader runs = Need(stbl, "stsc", "stbl");
    runs.Version();
    const uint32_t runCount = runs.Count(12);
    size_t sample = 0;
    for (uint32_t run = 0; run < runCount && sample < samples.size(); ++run) {
        const uint32_t first = runs.U32();
        const uint32_t perChunk = runs.U32();
        runs.Skip(4);
        const uint64_t end = run + 1 < runCount ? Reader(runs).U32() : chunks.size() + 1;
        if ((run == 0 && first != 1) || first == 0 || first >= end || end > chunks.size() + 1)
            FailIn("stsc");
        for (uint64_t chunk = first; chunk < end && sample < samples.size(); ++chunk) {
            uint64_t offset = chunks[chunk - 1];
            for (uint32_t i = 0; i < perChunk && sample < samples.size(); ++i, ++sample) {
                samples[sample].offset = offset;
                offset += samples[sample].size;
            }
        }
    }
    if (sample < samples.size())
        FailIn("stsc");
    for (const Mp4File::Sample& each : samples) {
        if (each.size > MostSampleBytes)
            FailIn("stsz");
        if (each.offset > fileSize || each.size > fileSize - each.offset)
            Fail("it is cut short");
    }
}

/// When the samples are decoded, and when shown.
void ReadTimes(std::span<const uint8_t> stbl, int64_t shift, std::vector<Mp4File::Sample>& samples) {
    Reader durations = Need(stbl, "stts", "stbl");
    durations.Version();
    int64_t time = shift;
    size_t sample = 0;
    for (uint32_t entry = durations.Count(8); entry > 0 && sample < samples.size(); --entry) {
        const uint32_t repeats = durations.U32();
        const uint32_t duration = durations.U32();
        for (uint32_t i = 0; i < repeats && sample < samples.size(); ++i, ++sample) {
            samples[sample].decodeTime = samples[sample].showTime = time;
            samples[sample].duration = duration;
            time += duration;
        }
    }
    if (sample < samples.size())
        FailIn("stts");

    const auto ctts = FindBox(stbl, "ctts", "stbl");
    if (!ctts)
        return;
    Reader offsets(ctts->body, "ctts");
    offsets.Version();
    sample = 0;
    for (uint32_t entry = offsets.Count(8); entry > 0 && sample < samples.size(); --entry) {
        const uint32_t repeats = offsets.U32();
        // Signed in the box's second version, and so written by many a writer of the first.
        const auto offset = static_cast<int32_t>(offsets.U32());
        for (uint32_t i = 0; i < repeats && sample < samples.size(); ++i, ++sample)
            samples[sample].showTime += offset;
    }
    if (sample < samples.size())
        FailIn("ctts");
}

/// Which samples can be decoded on their own: all of them when the table does not say.
void ReadKeys(std::span<const uint8_t> stbl, std::vector<Mp4File::Sample>& samples) {
    const auto stss = FindBox(stbl, "stss", "stbl");
    if (!stss) {
        for (Mp4File::Sample& sample : samples)
            sample.key = true;
        return;
    }
    Reader keys(stss->body, "stss");
    keys.Version();
    for (uint32_t entry = keys.Count(4); entry > 0; --entry) {
        const uint32_t number = keys.U32();
        if (number == 0 || number > samples.size())
            FailIn("stss");
        samples[number - 1].key = true;
    }
}

Mp4File::Kind KindOf(Reader hdlr) {
    hdlr.Version();
    hdlr.Skip(4);
    const auto type = hdlr.Take(4);
    const std::string_view handler(reinterpret_cast<const char*>(type.data()), type.size());
    return handler == "vide"   ? Mp4File::Kind::Video
           : handler == "soun" ? Mp4File::Kind::Audio
                               : Mp4File::Kind::Other;
}

/// The track's clock and the length of its media.
void ReadMediaHeader(Reader mdhd, Mp4File::Track& track) {
    const size_t timeBytes = mdhd.Version() == 1 ? 8 : 4;
    mdhd.Skip(2 * timeBytes);
    const uint32_t ticksPerSecond = mdhd.U32();
    const uint64_t duration = mdhd.Unsigned(timeBytes);
    if (ticksPerSecond == 0 || ticksPerSecond > static_cast<uint32_t>(std::numeric_limits<int>::max()))
        FailIn("mdhd");
    track.ticksPerSecond = static_cast<int>(ticksPerSecond);
    // All ones is a length that is not known.
    const bool known = duration < MostTicks && duration != std::numeric_limits<uint32_t>::max();
    track.duration = known ? static_cast<int64_t>(duration) : 0;
}

Mp4File::Track ReadTrack(std::span<const uint8_t> trak, uint32_t movieTicksPerSecond, uint64_t fileSize) {
    Mp4File::Track track;
    const auto mdia = BodyOf(trak, "mdia", "trak");
    track.kind = KindOf(Need(mdia, "hdlr", "mdia"));
    if (track.kind == Mp4File::Kind::Other)
        return track;
    ReadMediaHeader(Need(mdia, "mdhd", "mdia"), track);

    Edits edits;
    if (const auto edts = FindBox(trak, "edts", "trak"))
        if (const auto elst = FindBox(edts->body, "elst", "edts"))
            edits = ReadEdits({elst->body, "elst"}, movieTicksPerSecond,
                              static_cast<uint32_t>(track.ticksPerSecond));
    if (edits.length > 0)
        track.duration = edits.length;

    const auto stbl = BodyOf(BodyOf(mdia, "minf", "mdia"), "stbl", "minf");
    ReadSampleEntry(Need(stbl, "stsd", "stbl"), track);
    ReadSizes(stbl, fileSize, track.samples);
    ReadOffsets(stbl, fileSize, track.samples);
    ReadTimes(stbl, edits.shift, track.samples);
    ReadKeys(stbl, track.samples);
    return track;
}

} // namespace

Mp4File::Mp4File(const fs::path& file)
    // Opening a pipe to read waits for its writer, unless it does not block.
    : _descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (_descriptor < 0)
        Fail(std::strerror(errno));
    try {
        struct stat facts {};
        if (::fstat(_descriptor, &facts) != 0)
            Fail(std::strerror(errno));
        if (!S_ISREG(facts.st_mode))
            Fail("it is not a plain file");
        const auto fileSize = static_cast<uint64_t>(facts.st_size);
        const std::vector<uint8_t> movie = ReadMovie(fileSize);

        uint32_t movieTicksPerSecond = 0;
        if (const auto mvhd = FindBox(movie, "mvhd", "moov")) {
            Reader header(mvhd->body, "mvhd");
            header.Skip(header.Version() == 1 ? 16 : 8);
            movieTicksPerSecond = header.U32();
        }
        ForEachBox(movie, "moov", [&](const Box& box) {
            if (box.type == "trak")
                _tracks.push_back(ReadTrack(box.body, movieTicksPerSecond, fileSize));
        });
    } catch (...) {
        ::close(_descriptor);
        throw;
    }
}

std::vector<uint8_t> Mp4File::ReadMovie(uint64_t fileSize) const {
    for (uint64_t at = 0, boxes = 0; at < fileSize && boxes < MostTopBoxes; ++boxes) {
        // Until the first box is known, the file may be anything at all.
        const auto damaged = [&] { Fail(at == 0 ? "it is not an MP4 file" : "it is cut short"); };
        std::array<uint8_t, 16> bytes{};
        const auto header = static_cast<uint32_t>(std::min<uint64_t>(bytes.size(), fileSize - at));
        Read({.offset = at, .size = header}, bytes);
        Reader reader(std::span<const uint8_t>(bytes).first(header), "file");
        if (header < 8)
            damaged();
        uint64_t size = reader.U32();
        const auto type = reader.Take(4);
        const std::string_view name(reinterpret_cast<const char*>(type.data()), type.size());
        if (at == 0 && std::ranges::find(Openings, name) == Openings.end())
            damaged();
        uint64_t headerSize = 8;
        if (size == 1) {
            if (header < 16)
                damaged();
            size = reader.U64();
            headerSize = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        if (size < headerSize)
            Fail("its boxes are damaged");
        if (size > fileSize - at)
            damaged();
        if (name == "moov") {
            if (size - headerSize > MostMovieBytes)
                Fail("its moov box is too large");
            std::vector<uint8_t> movie(size - headerSize);
            Read({.offset = at + headerSize, .size = static_cast<uint32_t>(movie.size())}, movie);
            return movie;
        }
        at += size;
    }
    Fail(fileSize == 0 ? "it is empty" : "it has no moov box");
}

Mp4File::~Mp4File() {
    ::close(_descriptor);
}

const Mp4File::Track* Mp4File::Find(Kind kind) const {
    const auto found = std::ranges::find(_tracks, kind, &Track::kind);
    return found == _tracks.end() ? nullptr : &*found;
}

void Mp4File::Read(const Sample& sample, std::span<uint8_t> into) const {
    if (into.size() < sample.size)
        Fail("its sample is larger than the room for it");
    for (size_t done = 0; done < sample.size;) {
        const ssize_t count = ::pread(_descriptor, into.data() + done, sample.size - done,
                                      static_cast<off_t>(sample.offset + done));
        if (count == 0)
            Fail("it is cut short");
        if (count > 0)
            done += static_cast<size_t>(count);
        else if (errno != EINTR)
            Fail(std::strerror(errno));
    }
}

} // namespace wisp
