#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Where an object is. y is up and smaller z is nearer; angles are degrees, counter-clockwise. Scale and
/// rotation act in the plane only: depths simply add up.
class Transform final : public Component {
public:
    Transform() { SkipUpdates(); }

    Vec3 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, _position.y, _position.z}); }
    void SetLocalY(float y) { SetLocalPosition({_position.x, y, _position.z}); }
    void SetLocalZ(float z) { SetLocalPosition({_position.x, _position.y, z}); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    Vec3 Position() const {
        const Vec2 origin = ToWorld().origin;
        return {origin, _depth};
    }
    float Rotation() const;
    Vec2 Scale() const;
    void SetPosition(Vec3 position);
    /// Leaves the depth as it is.
    void SetPlanePosition(Vec2 position) { SetPosition({position, Position().z}); }
    void SetRotation(float degrees);

    const Affine& ToWorld() const {
        if (_stale)
            Refresh();
        return _toWorld;
    }
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    /// Its object's parent's, kept here too: reaching it through the objects would read two more places in
    /// memory for each transform that is worked out again.
    Transform* Parent() const { return _parent; }

private:
    friend class Object;

    void MarkStale();
    void Refresh() const;

    Vec3 _position;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    mutable Affine _toWorld;
    mutable float _depth = 0;
    /// When it is, so is every transform below it.
    mutable bool _stale = true;
    Transform* _parent = nullptr;
};

} // namespace wisp
