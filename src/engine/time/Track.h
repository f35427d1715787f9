#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <vector>

namespace wisp {

/// What a tween changes.
class Track {
public:
    virtual ~Track() = default;
    /// Reads the start value, and answers how far it is to the end.
    virtual float Begin(bool relative) = 0;
    /// Writes the value at a progress that is 0 at the start and 1 at the end, and may overshoot.
    virtual void Apply(float progress) = 0;
};

template <class T, class Getter, class Setter>
class ValueTrack final : public Track {
public:
    ValueTrack(Getter get, Setter set, T to) : _get(std::move(get)), _set(std::move(set)), _to(to) {}

    float Begin(bool relative) override {
        _from = _get();
        if (relative)
            _to = _from + _to;
        return Distance(_from, _to);
    }
    void Apply(float progress) override { _set(Lerp(_from, _to, progress)); }

private:
    Getter _get;
    Setter _set;
    T _from{};
    T _to;
};

/// A Catmull-Rom curve from the start value through the waypoints, followed at an even pace.
class PathTrack final : public Track {
public:
    PathTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> waypoints);

    float Begin(bool relative) override;
    void Apply(float progress) override;

private:
    Vec3 PointAt(float sample) const;

    std::function<Vec3()> _get;
    std::function<void(Vec3)> _set;
    std::vector<Vec3> _points;
    /// The length of the curve up to each of its samples.
    std::vector<float> _lengths;
};

} // namespace wisp
