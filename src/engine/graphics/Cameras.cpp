/*
 * Ranks the active cameras by depth, with ties settled by the order of `_active`, which `Add`
 * keeps newest first.
 */
#include "engine/graphics/Cameras.h"

#include "engine/graphics/Camera.h"

#include <algorithm>

namespace wisp {

std::vector<Camera*> Cameras::TopFirst() const {
    std::vector<Camera*> cameras;
    TopFirst(cameras);
    return cameras;
}

void Cameras::TopFirst(std::vector<Camera*>& cameras) const {
    cameras.assign(_active.begin(), _active.end());
    // Stable, so equal depths stay newest first: depths 1 (newer), 0, 1 (older) give newer 1,
    // older 1, 0.
    std::ranges::stable_sort(cameras, std::greater(), &Camera::Depth);
}

Camera* Cameras::Of(const Object& object) const {
    Camera* top = nullptr;
    // Only a greater depth replaces the pick, so the newest wins a tie.
    for (Camera* camera : _active)
        if (camera->Sees(object) && (!top || camera->Depth() > top->Depth()))
            top = camera;
    return top;
}

Camera* Cameras::Main() const {
    // The last of those with the least depth, as the bottom of `TopFirst`.
    Camera* bottom = nullptr;
    for (Camera* camera : _active)
        if (!bottom || camera->Depth() <= bottom->Depth())
            bottom = camera;
    return bottom;
}

} // namespace wisp
