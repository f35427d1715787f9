/*
 * Shifts the object at the end of each frame by a share of the camera's position in the parent's
 * space, always from the fixed _home, so no error adds up.
 */
#include "engine/layout/Parallax.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"

namespace wisp {

WISP_COMPONENT(Parallax);

void Parallax::Describe(Fields& fields) {
    fields.Required("speed", _speed).Authored("home", _home).Injected(_cameras);
}

void Parallax::OnCreate() {
    if (!_home)
        _home = Vec2(GetTransform().LocalPosition());
}

void Parallax::AfterFrameUpdate() {
    const Camera* camera = _cameras->Of(GetObject());
    if (!camera)
        return;
    Transform& transform = GetTransform();
    // At speed 0.25 and eye 8 the object moves 6, and so passes the camera by only 2.
    const Vec2 eye = transform.Parent()->WorldToLocal(camera->GetTransform().Position());
    transform.SetLocalPosition({*_home + eye * (1.0f - _speed), transform.LocalPosition().z});
}

} // namespace wisp
