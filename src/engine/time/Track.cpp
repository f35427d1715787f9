/*
 * Moves a point along a smooth curve at an even pace. Begin fixes the points and measures the
 * curve in short chords; Apply finds the sample at a given length and has PointAt work out the
 * position. Begin must therefore come first.
 */
#include "engine/time/Track.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr int SamplesPerSegment = 16;

} // namespace

PathTrack::PathTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> waypoints)
    : _get(std::move(get)), _set(std::move(set)), _points(std::move(waypoints)) {}

float PathTrack::Begin(bool relative) {
    const Vec3 start = _get();
    if (relative)
        for (Vec3& point : _points)
            point += start;
    // The curve has to start at the current value, but a doubled point would add an empty segment.
    if (_points.empty() || _points.front() != start)
        _points.insert(_points.begin(), start);

    _lengths = {0};
    const size_t samples = (_points.size() - 1) * SamplesPerSegment;
    for (size_t i = 1; i <= samples; ++i) {
        const auto sample = static_cast<float>(i);
        _lengths.push_back(_lengths.back() + Distance(PointAt(sample - 1), PointAt(sample)));
    }
    return _lengths.back();
}

void PathTrack::Apply(float progress) {
    const float length = Clamp01(progress) * _lengths.back();
    // With lengths 0, 2 and 5, progress 0.7 is length 3.5, halfway from sample 1 to 2. The entry
    // found is strictly greater than the length, so the division below is never by zero.
    const auto next = std::ranges::upper_bound(_lengths, length);
    if (next == _lengths.end()) {
        _set(_points.back());
        return;
    }
    const auto last = next - 1;
    _set(PointAt(static_cast<float>(last - _lengths.begin()) + (length - *last) / (*next - *last)));
}

Vec3 PathTrack::PointAt(float sample) const {
    // Sample 24 is segment 1 at t = 0.5. Beyond either end of the path the end point is repeated.
    const int segment = static_cast<int>(sample) / SamplesPerSegment;
    const float t = sample / SamplesPerSegment - static_cast<float>(segment);
    const auto point = [&](int offset) {
        return _points[std::clamp(segment + offset, 0, static_cast<int>(_points.size()) - 1)];
    };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace wisp
