#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Physics;

/// A flat shape at its object's depth, which touches and casts can hit while it is active and enabled.
class Collider : public Component {
public:
    Collider() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    /// In the world.
    virtual Rect Bounds() const = 0;
    /// Whether a disc in the world reaches the shape.
    virtual bool Touches(Vec2 center, float radius) const = 0;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Physics* _physics = nullptr;
};

/// Without an authored size it fits the pictures of its object and all below, and is no smaller than a
/// child's finger needs.
class BoxCollider : public Collider {
public:
    static constexpr float SmallestFittedSize = 2;

    BoxCollider() = default;
    explicit BoxCollider(Vec2 size, Vec2 center = {}) : _size(size), _center(center) {}

    void Describe(Fields& fields) override;

    // In the object's own space.
    Vec2 Size() const { return Box().Size(); }
    Vec2 Center() const { return Box().Center(); }
    void SetBox(Vec2 size, Vec2 center = {});

    Rect Bounds() const override;
    bool Touches(Vec2 center, float radius) const override;

private:
    Rect Box() const;

    std::optional<Vec2> _size;
    Vec2 _center;
    mutable std::optional<Rect> _fitted;
};

class CircleCollider : public Collider {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius, Vec2 center = {}) : _radius(radius), _center(center) {}

    void Describe(Fields& fields) override;

    Rect Bounds() const override;
    bool Touches(Vec2 center, float radius) const override;

private:
    float _radius = 1;
    Vec2 _center;
};

} // namespace wisp
