#pragma once

#include <vector>

namespace wisp {

class Camera;
class Object;

/// The cameras that are active now.
class Cameras {
public:
    /// Of two with the same depth, the one activated later is on top.
    std::vector<Camera*> TopFirst() const;
    /// The same into `cameras`, whose room is kept: drawing asks for them in every frame.
    void TopFirst(std::vector<Camera*>& cameras) const;
    /// The top camera that sees this object's layer, if there is one.
    Camera* Of(const Object& object) const;
    /// The lowest camera, if there is one: that of the scene's world.
    Camera* Main() const;

private:
    friend class Camera;

    void Add(Camera& camera) { _active.insert(_active.begin(), &camera); }
    void Remove(Camera& camera) { std::erase(_active, &camera); }

    std::vector<Camera*> _active;
};

} // namespace wisp
