/*
 * Times sounds by the seconds passed to Tick, whether or not a device plays them. Play gives the
 * caller the Playback and keeps a weak handle to it in a channel, so destroying the Playback is
 * what stops the sound. Tick drops finished channels, copies the settings of the living ones,
 * passes them to the device's voice and then advances the time.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/base/Resources.h"
#include "engine/core/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace wisp {
namespace {

/// A device runs a little behind the clock, so a sound that has ended keeps its voice for this long.
constexpr float RingOutSeconds = 0.25f;
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 4;

// The group's share of the voice's gain: -20 dB gives 10^(-20 / 20) = 0.1.
float Gain(const AudioGroup* group) {
    if (!group)
        return 1;
    return group->decibels <= AudioMixer::SilentDecibels ? 0 : std::pow(10.0f, group->decibels / 20);
}

// The voice and the clock both take their pitch from here, which keeps them in step. A pitch of 0
// or less becomes 0.05, so the sound still moves on.
float Pitch(const PlaybackSettings& settings) {
    return std::clamp(settings.pitch, LowestPitch, HighestPitch);
}

} // namespace

struct AudioMixer::Channel {
    /// Null once the sound has been stopped or has ended.
    Handle<Playback> playback;
    PlaybackSettings settings;
    std::unique_ptr<IVoice> voice;
    bool started = false;
    float ringOutLeft = 0;

    bool IsOver() const { return !playback && ringOutLeft <= 0; }
};

AudioMixer::AudioMixer(IAudioDevice* device) : _device(device) {}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::LoadGroups(const Resources& resources, std::string_view path) {
    const std::string file = fmt::format("{}.json", path);
    const auto text = resources.TryRead(file);
    if (!text)
        return false;
    // A name already known is skipped, so loading it again keeps that group's volume.
    for (const Node& group : Node::Parse(*text, file)["groups"].Items())
        if (!FindGroup(group["name"].Text()))
            _groups.push_back({group["name"].Text(), group["exposedVolume"].Text()});
    return true;
}

const AudioGroup* AudioMixer::FindGroup(std::string_view name) const {
    const auto group = std::ranges::find(_groups, name, &AudioGroup::name);
    // The pointer survives later loads, as a list does not move its elements.
    return group == _groups.end() ? nullptr : &*group;
}

bool AudioMixer::SetExposedVolume(std::string_view name, float decibels) {
    const auto group = std::ranges::find(_groups, name, &AudioGroup::exposedVolume);
    if (group == _groups.end())
        return false;
    group->decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::ExposedVolume(std::string_view name) const {
    const auto group = std::ranges::find(_groups, name, &AudioGroup::exposedVolume);
    return group == _groups.end() ? std::nullopt : std::optional(group->decibels);
}

void AudioMixer::SetPaused(bool paused) {
    _paused = paused;
    // Zero seconds pass the new state to the voices at once without moving any sound on.
    Tick(0);
}

std::unique_ptr<Playback> AudioMixer::Play(std::shared_ptr<const AudioClip> clip,
                                           const PlaybackSettings& settings, float startSeconds) {
    auto playback = std::make_unique<Playback>();
    playback->settings = settings;
    playback->_clip = clip;
    playback->_time = std::clamp(startSeconds, 0.0f, clip->Length());
    _channels.push_back({playback.get()});
    OnPlay(*clip);
    return playback;
}

void AudioMixer::Tick(float unscaledSeconds) {
    // This must come first: a channel whose Playback was destroyed before its first Drive goes
    // here, so Drive can follow the handle.
    std::erase_if(_channels, std::mem_fn(&Channel::IsOver));
    for (Channel& channel : _channels) {
        if (channel.playback)
            channel.settings = channel.playback->settings;
        if (_device)
            Drive(channel);
        if (!_paused && !channel.settings.paused)
            Advance(channel, unscaledSeconds);
    }
}

void AudioMixer::Drive(Channel& channel) {
    // Marked as started even if no voice comes of it, so a failure is not retried every frame; the
    // sound is still timed.
    if (!std::exchange(channel.started, true)) {
        if (auto stream = channel.playback->_clip->Open()) {
            if (channel.playback->_time > 0)
                stream->Seek(channel.playback->_time);
            channel.voice = _device->CreateVoice(std::move(stream));
        }
    }
    if (!channel.voice)
        return;
    const PlaybackSettings& settings = channel.settings;
    const float listener = settings.ignoresListener ? 1 : Clamp01(_listenerVolume);
    channel.voice->Update({.gain = Clamp01(settings.volume) * Gain(settings.group) * listener,
                           .pitch = Pitch(settings),
                           .loop = settings.loop,
                           .paused = _paused || settings.paused});
}

void AudioMixer::Advance(Channel& channel, float seconds) {
    Playback* playback = channel.playback;
    if (!playback) {
        channel.ringOutLeft -= seconds;
        return;
    }
    const double length = playback->_clip->Length();
    playback->_time += seconds * Pitch(channel.settings);
    if (playback->_time < length)
        return;
    if (channel.settings.loop && length > 0) {
        // Carries the overshoot into the next round: in a clip of 2 s, 2.2 s becomes 0.2 s. A clip
        // of no length ends instead, as fmod by zero gives no number.
        playback->_time = std::fmod(playback->_time, length);
        return;
    }
    playback->_time = length;
    playback->_ended = true;
    channel.playback = nullptr;
    // The voice outlives the handle by this long, counted down only while neither the mixer nor
    // the sound is paused.
    channel.ringOutLeft = RingOutSeconds;
}

} // namespace wisp
