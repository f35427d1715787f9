#pragma once

#include "engine/graphics/Renderer.h"

namespace wisp {

/// A soft-edged ribbon along the way that its object has lately come.
class TrailRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    void Clear() { _points.clear(); }
    /// From the head to the tail, evenly spread.
    std::vector<Color>& Gradient() { return _gradient; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 position;
        double time = 0;
    };

    void OnDeactivate() override { Clear(); }
    void AfterFrameUpdate() override;

    float _seconds = 0.5f;
    /// In units of the world, from the head to the tail.
    std::vector<float> _widths{0.4f, 0};
    float _widthMultiplier = 1;
    std::vector<Color> _gradient;
    /// In the world, the head first.
    std::vector<Point> _points;
};

} // namespace wisp
