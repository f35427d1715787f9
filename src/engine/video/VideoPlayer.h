#pragma once

#include "engine/graphics/Renderer.h"

#include <filesystem>
#include <memory>

namespace wisp {

class AudioMixer;
class IVideoDecoder;
class Resources;

/// Shows a local MP4 file, centred on its object, and plays its sound. It follows the unscaled clock and
/// decodes only the pictures that are drawn. It stops when it is deactivated.
///
/// A template may give its `clip` (a resource path), `size`, `loop`, `volume` and `playOnActivate`.
class VideoPlayer : public Renderer {
public:
    // None of these is raised inside a call to the player.
    /// Each time that the file is opened.
    Event<> OnPrepared;
    /// At the end of every pass, looping or not.
    Event<> OnEnded;
    /// The file cannot be played, and the player has stopped. The text names the file.
    Event<const std::string&> OnError;

    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Fields& fields) override;

    /// Stops what was playing.
    void SetFile(std::filesystem::path file);
    /// The picture is made as large as fits into this size, in units, without changing its shape.
    void SetSize(Vec2 size) { _size = size; }
    void SetLoop(bool loop) { _loop = loop; }
    void SetVolume(float volume) { _volume = volume; }
    /// A hidden picture plays on.
    void SetPictureHidden(bool hidden) { _pictureHidden = hidden; }

    /// Opens the file by the next frame; its first picture shows from then on.
    void Prepare();
    /// Begins to open the file on a thread of its own, so that the frame that opens it, after a Prepare or
    /// a Play, waits for little. Nothing else changes: what is opened shows from that frame as before.
    void OpenAhead();
    /// Prepares if need be. Goes on from a pause, or from the start once the video has ended.
    void Play();
    void Pause();
    /// Pauses and closes the file, which gives back the decoder's memory; the picture stays. Playing again
    /// starts from the beginning.
    void Rest();
    /// Closes the file and shows nothing.
    void Stop();

    bool IsPrepared() const { return _session != nullptr; }
    /// The file is open, or opening ahead, and so holds the decoder's memory.
    bool HoldsDecoder() const;
    bool IsPlaying() const { return _playing; }
    /// In seconds; 0 until prepared.
    float Length() const;
    float Position() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    struct Session;
    struct Opened;
    struct Opening;

    void OnInjected() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Routine FollowClock();
    void Open();
    void Advance();
    void SyncSound();

    IVideoDecoder* _decoder = nullptr;
    /// From the first opening on, so that resting and waking again load nothing.
    std::shared_ptr<const void> _decoderReady;
    AudioMixer* _mixer = nullptr;
    Resources* _resources = nullptr;
    std::string _authoredClip;
    std::optional<Vec2> _size;
    float _volume = 1;
    /// The name of a mixer group, or empty.
    std::string _group;
    bool _ignoresListener = false;
    bool _loop = false;
    bool _playOnActivate = false;

    std::filesystem::path _file;
    std::unique_ptr<Session> _session;
    std::unique_ptr<Opening> _opening;
    Task _following;
    bool _preparing = false;
    bool _playing = false;
    bool _resting = false;
    bool _pictureHidden = false;
};

} // namespace wisp
