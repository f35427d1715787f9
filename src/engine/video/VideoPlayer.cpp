#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/ContentError.h"
#include "engine/base/Resources.h"
#include "engine/core/Core.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/video/IVideoDecoder.h"

namespace wisp {

WISP_COMPONENT(VideoPlayer);

/// What exists only while a file is prepared. At rest its picture stays, and the decoder is closed.
struct VideoPlayer::Session {
    /// The first picture is decoded at once, to find out whether the file can be played at all.
    explicit Session(std::unique_ptr<IVideo> opened)
        : video(std::move(opened)), facts(video->GetFacts()),
          texture(video->PictureAt(0).value(), Texture::Filter::Linear) {}

    void Reopen(std::unique_ptr<IVideo> opened) {
        video = std::move(opened);
        facts = video->GetFacts();
        texture.Update(video->PictureAt(0).value());
        frozen = false;
    }

    void Rest() {
        video.reset();
        sound.reset();
        time = 0;
    }

    /// Damage further in only freezes the picture: drawing must not change how the game goes.
    void UpdateTexture() {
        try {
            if (auto picture = frozen || !video ? std::nullopt : video->PictureAt(time))
                texture.Update(std::move(*picture));
        } catch (const VideoError& error) {
            LogError("{}", error.what());
            frozen = true;
        }
    }

    std::unique_ptr<IVideo> video;
    IVideo::Facts facts;
    Texture texture;
    std::unique_ptr<Playback> sound;
    double time = 0;
    bool frozen = false;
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
    if (_session)
        _session->Rest();
}

void VideoPlayer::Stop() {
    _session.reset();
    _preparing = false;
    _playing = false;
    _resting = false;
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
        if (_session)
            _session->Reopen(_decoder->Open(_file));
        else
            _session = std::make_unique<Session>(_decoder->Open(_file));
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
    _session->UpdateTexture();
    list.Add(LocalBounds(), {{0, 0}, {1, 1}}, GetTransform().ToWorld(), GetColor(),
             {.texture = &_session->texture, .opaque = true});
}

} // namespace wisp
