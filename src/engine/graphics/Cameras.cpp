#include "engine/graphics/Cameras.h"

#include "engine/graphics/Camera.h"

#include <algorithm>

namespace wisp {

std::vector<Camera*> Cameras::TopFirst() const {
    std::vector<Camera*> cameras = _active;
    std::ranges::stable_sort(cameras, std::greater(), &Camera::Depth);
    return cameras;
}

Camera* Cameras::Of(const Object& object) const {
    Camera* top = nullptr;
    for (Camera* camera : _active)
        if (camera->Sees(object) && (!top || camera->Depth() > top->Depth()))
            top = camera;
    return top;
}

Camera* Cameras::Main() const {
    return _active.empty() ? nullptr : TopFirst().back();
}

} // namespace wisp
