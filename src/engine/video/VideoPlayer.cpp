#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/ContentError.h"
#include "engine/base/Heap.h"
#include "engine/base/Resources.h"
#include "engine/core/Core.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/video/IVideoDecoder.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <variant>

namespace wisp {

WISP_COMPONENT(VideoPlayer);

namespace {

/// Decodes pictures on a thread of its own. The frame asks for the picture of the time that it draws, and
/// then for the one that it expects to draw next, which is then decoded while the game goes on.
class PictureAhead {
public:
    /// A picture, nothing when it is the one given last, or why the video cannot go on.
    using Result = std::variant<std::optional<Image>, std::string>;

    explicit PictureAhead(IVideo& video)
        : _video(video), _thread([this](std::stop_token stop) { Run(stop); }) {}

    ~PictureAhead() {
        _thread.request_stop();
        _changed.notify_all();
    }

    /// The picture of that time, waiting for it if it is not decoded yet.
    Result Take(double seconds) {
        std::unique_lock lock(_mutex);
        if (_asked != seconds || (!_busy && !_result))
            Ask(lock, seconds);
        _changed.wait(lock, [this] { return _result.has_value(); });
        return *std::exchange(_result, std::nullopt);
    }

    /// Starts decoding the picture of that time. A new one takes the pixels that `room` gives, asked for only
    /// when the last that it gave have been taken.
    template <class Room>
    void Prepare(double seconds, const Room& room) {
        std::unique_lock lock(_mutex);
        // Only this thread fills it, and the decoding one empties it only while busy.
        _changed.wait(lock, [this] { return !_busy; });
        if (_room.empty())
            _room = room();
        Ask(lock, seconds);
    }

private:
    void Ask(std::unique_lock<std::mutex>& lock, double seconds) {
        // A picture decoded for nothing must still be waited for: the decoder does one thing at a time.
        _changed.wait(lock, [this] { return !_busy; });
        _asked = seconds;
        _result.reset();
        _busy = true;
        _changed.notify_all();
    }

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return _busy && !_result; })) {
            const double seconds = *_asked;
            lock.unlock();
            Result result;
            try {
                result = _video.PictureAt(seconds, _room);
            } catch (const VideoError& error) {
                result = std::string(error.what());
            }
            lock.lock();
            _result = std::move(result);
            _busy = false;
            _changed.notify_all();
        }
    }

    IVideo& _video;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<double> _asked;
    std::optional<Result> _result;
    std::vector<uint8_t> _room;
    bool _busy = false;
    // Last, so that it stops before the rest goes.
    std::jthread _thread;
};

Image FirstPicture(IVideo& video) {
    return video.PictureAt(0).value();
}

} // namespace

/// A file just opened, with its first picture decoded, to find out whether it can be played at all.
struct VideoPlayer::Opened {
    std::unique_ptr<IVideo> video;
    /// Converted already by the thread that opened the file ahead, which holds the image (twice the size of
    /// the decoder's frame) until it shows: converting it there took the frame that showed it 1.5 to 2 ms.
    std::optional<Image> first;

    static Opened Open(IVideoDecoder& decoder, const std::filesystem::path& file, bool converted = false) {
        Opened opened{decoder.Open(file)};
        opened.video->DecodeTo(0);
        if (converted)
            opened.first = FirstPicture(*opened.video);
        return opened;
    }

    Image TakeFirst() { return first ? std::move(*first) : FirstPicture(*video); }
};

struct VideoPlayer::Opening {
    std::future<Opened> opened;
};

/// What exists only while a file is prepared. At rest its picture stays, and the decoder is closed.
struct VideoPlayer::Session {
    /// The first picture is decoded with the opening, to find out whether the file can be played at all.
    explicit Session(Opened opened)
        : video(std::move(opened.video)), facts(video->GetFacts()),
          texture(opened.first ? std::move(*opened.first) : FirstPicture(*video), Texture::Filter::Linear),
          ahead(std::make_unique<PictureAhead>(*video)) {}

    void Reopen(Opened opened) {
        ahead.reset();
        texture.Update(opened.TakeFirst());
        video = std::move(opened.video);
        facts = video->GetFacts();
        ahead = std::make_unique<PictureAhead>(*video);
        frozen = false;
    }

    void Rest() {
        // What the decoder frees stays in the heap, some 5 MiB, until it is trimmed, which can take a
        // millisecond: both are done on a thread of their own.
        if (video)
            closing = std::async(std::launch::async, [ahead = std::move(ahead), video = std::move(video),
                                                      shown = std::move(shown)]() mutable {
                ahead.reset();
                video.reset();
                shown.clear();
                TrimHeap();
            });
        shown.clear();
        sound.reset();
        time = 0;
    }

    /// Damage further in only freezes the picture: drawing must not change how the game goes.
    void UpdateTexture(double next) {
        if (frozen || !ahead)
            return;
        PictureAhead::Result result = ahead->Take(time);
        if (auto* error = std::get_if<std::string>(&result)) {
            LogError("{}", *error);
            frozen = true;
            return;
        }
        if (auto& picture = std::get<std::optional<Image>>(result)) {
            auto given = std::make_shared<Image>(std::move(*picture));
            texture.Update(given);
            shown.push_back(std::move(given));
        }
        ahead->Prepare(next, [this] { return Room(); });
    }

    /// The pixels of a picture that has gone from the texture and the device, for the next one: made anew,
    /// and let go of here, a picture's pixels took the frame that replaced them some 0.6 ms.
    std::vector<uint8_t> Room() {
        constexpr size_t MostHeld = 3;
        // The last is the texture's.
        for (size_t i = 0; i + 1 < shown.size(); ++i)
            if (shown[i].use_count() == 1) {
                std::vector<uint8_t> room = std::move(shown[i]->pixels);
                shown.erase(shown.begin() + static_cast<long>(i));
                return room;
            }
        if (shown.size() > MostHeld)
            shown.erase(shown.begin());
        return {};
    }

    std::unique_ptr<IVideo> video;
    IVideo::Facts facts;
    Texture texture;
    std::unique_ptr<Playback> sound;
    double time = 0;
    bool frozen = false;
    /// Goes before the video that it decodes.
    std::unique_ptr<PictureAhead> ahead;
    /// The decoder that the last rest closes.
    std::future<void> closing;
    /// The pictures given to the texture, in that order, which it or the device may still hold.
    std::vector<std::shared_ptr<Image>> shown;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Authored("clip", _authoredClip)
        .Authored("size", _size)
        .Authored("loop", _loop)
        .Authored("volume", _volume)
        .Authored("group", _group)
        .Authored("ignoresListener", _ignoresListener)
        .Authored("playOnActivate", _playOnActivate)
        .InjectedIfBound(_decoder)
        .Injected(_mixer)
        .Injected(_resources);
}

void VideoPlayer::OnInjected() {
    if (_authoredClip.empty())
        return;
    const auto file = _resources->Find(_authoredClip + ".mp4");
    if (!file)
        throw ContentError(fmt::format("{}: the video {}.mp4 is missing", Name(), _authoredClip));
    _file = *file;
}

void VideoPlayer::OnActivate() {
    _following = Start(FollowClock());
    if (_playOnActivate)
        Play();
}

void VideoPlayer::OnDeactivate() {
    _following.Stop();
    Stop();
}

void VideoPlayer::SetFile(std::filesystem::path file) {
    Stop();
    _file = std::move(file);
}

void VideoPlayer::Prepare() {
    _preparing = !_session || (!_session->video && !_resting);
}

void VideoPlayer::OpenAhead() {
    if (!_decoder || _opening || _file.empty() || (_session && _session->video))
        return;
    _opening = std::make_unique<Opening>(std::async(std::launch::async, [decoder = _decoder, file = _file] {
        return Opened::Open(*decoder, file, true);
    }));
}

void VideoPlayer::Play() {
    _resting = false;
    Prepare();
    if (_session && _session->time >= Length())
        _session->time = 0;
    _playing = true;
    SyncSound();
}

void VideoPlayer::Pause() {
    _playing = false;
    SyncSound();
}

void VideoPlayer::Rest() {
    Pause();
    _resting = true;
    _opening.reset();
    if (_session)
        _session->Rest();
}

void VideoPlayer::Stop() {
    _opening.reset();
    _session.reset();
    _preparing = false;
    _playing = false;
    _resting = false;
}

bool VideoPlayer::HoldsDecoder() const {
    return _opening || (_session && _session->video);
}

float VideoPlayer::Length() const {
    return _session ? _session->facts.seconds : 0;
}

float VideoPlayer::Position() const {
    return _session ? static_cast<float>(_session->time) : 0;
}

Routine VideoPlayer::FollowClock() {
    for (;;) {
        co_await EndOfFrame();
        if (_preparing)
            Open();
        else if (_playing)
            Advance();
    }
}

void VideoPlayer::Open() {
    _preparing = false;
    try {
        if (!_decoder)
            throw VideoError(fmt::format("Cannot play {}: the device has no video decoder", _file.string()));
        const std::unique_ptr<Opening> ahead = std::move(_opening);
        Opened opened = ahead ? ahead->opened.get() : Opened::Open(*_decoder, _file);
        if (_session)
            _session->Reopen(std::move(opened));
        else
            _session = std::make_unique<Session>(std::move(opened));
        if (!_decoderReady)
            _decoderReady = _decoder->KeepReady();
    } catch (const VideoError& error) {
        LogError("{}", error.what());
        Stop();
        OnError(error.what());
        return;
    }
    if (_resting)
        _session->Rest();
    SyncSound();
    OnPrepared();
}

void VideoPlayer::Advance() {
    _session->time += Time().UnscaledDelta();
    const bool ended = _session->time + Clock::Slack >= Length();
    if (ended) {
        // Each pass starts its sound afresh, so that sound and picture cannot drift apart.
        _session->sound.reset();
        _session->time = _loop ? 0 : Length();
        _playing = _loop;
    }
    SyncSound();
    if (ended)
        OnEnded();
}

void VideoPlayer::SyncSound() {
    if (!_session)
        return;
    const PlaybackSettings settings{.group = _mixer->FindGroup(_group),
                                    .volume = _volume,
                                    .paused = !_playing,
                                    .ignoresListener = _ignoresListener};
    if (_session->sound)
        _session->sound->settings = settings;
    else if (const auto& clip = _session->facts.sound; clip && _playing)
        _session->sound = _mixer->Play(clip, settings);
}

Rect VideoPlayer::LocalBounds() const {
    if (!_session)
        return Rect::Around({}, _size.value_or(Vec2()));
    const IVideo::Facts& facts = _session->facts;
    const Vec2 natural = Vec2(facts.width, facts.height) / PixelsPerUnit;
    const Vec2 room = _size.value_or(natural) / natural;
    return Rect::Around({}, natural * std::min(room.x, room.y));
}

void VideoPlayer::Draw(DrawList& list) {
    if (!_session || _pictureHidden || Alpha() <= 0 || !Bounds().Overlaps(list.Visible()))
        return;
    // Playing on, the next frame most likely shows the picture one step later.
    const double next = _session->time + (_playing ? Time().UnscaledDelta() : 0);
    _session->UpdateTexture(next);
    list.Add(LocalBounds(), {{0, 0}, {1, 1}}, GetTransform().ToWorld(), GetColor(),
             {.texture = &_session->texture, .opaque = true});
}

} // namespace wisp
