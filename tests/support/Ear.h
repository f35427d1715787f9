#pragma once

#include "platform/desktop/audio/OpenAlDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace wisp {

/// A stretch of the mix's left channel, full scale being 1.
struct Heard {
    static constexpr float Hiss = 0.001f;

    std::vector<float> samples;

    /// The root mean square.
    float Loudness() const {
        double sum = 0;
        for (const float sample : samples)
            sum += sample * sample;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }

    /// The device delays the mix by a moment, so the very start belongs to what went before.
    bool IsSilent() const {
        constexpr int Delay = AudioRate / 200;
        return std::all_of(samples.begin() + Delay, samples.end(),
                           [](float s) { return std::abs(s) < Hiss; });
    }

    /// In hertz, if what sounds is one steady tone.
    float Frequency() const {
        int waves = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            waves += samples[i - 1] < Hiss && samples[i] >= Hiss;
        return static_cast<float>(waves) * AudioRate / static_cast<float>(samples.size());
    }
};

/// An audio device that lets a test hear the mix.
class Ear : public OpenAlLoopback {
public:
    static constexpr int FramesPerSecond = 60;

    /// Listens for that long, calling `stepFrame` to run each of the game's frames.
    Heard Listen(float seconds, const std::function<void()>& stepFrame) {
        Heard heard;
        for (long frame = std::lround(seconds * FramesPerSecond); frame > 0; --frame) {
            stepFrame();
            for (const AudioFrame& sound : Render(AudioRate / FramesPerSecond))
                heard.samples.push_back(sound.left / 32768.0f);
        }
        return heard;
    }
};

} // namespace wisp
