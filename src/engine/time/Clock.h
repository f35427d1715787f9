#pragma once

#include <cstdint>

namespace wisp {

/// The game's only source of time. All times are in seconds.
class Clock {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double Step = 1.0 / FramesPerSecond;
    /// What sums of steps may be short by and still count as having reached a time.
    static constexpr double Slack = 1e-5;

    /// This frame's length in game time, which the time scale stretches.
    float Delta() const { return static_cast<float>(_delta); }
    float UnscaledDelta() const { return static_cast<float>(Step); }
    /// Game time since the start of the run.
    double Now() const { return _now; }
    double UnscaledNow() const { return static_cast<double>(_frame) * Step; }
    /// Since 1970, in UTC. Unlike the others it goes on while the app is paused.
    double Wall() const { return _wall; }
    /// What to add to the wall time to get the local time of day.
    int UtcOffset() const { return _utcOffset; }
    int64_t Frame() const { return _frame; }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    void SetWall(double wall) { _wall = wall; }
    void SetUtcOffset(int offset) { _utcOffset = offset; }

    void Advance() {
        ++_frame;
        _delta = Step * _scale;
        _now += _delta;
        _wall += Step;
    }

private:
    int64_t _frame = 0;
    double _delta = Step;
    double _now = 0;
    double _wall = 0;
    int _utcOffset = 0;
    float _scale = 1;
};

} // namespace wisp
