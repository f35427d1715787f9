/*
 * Carries one touch through the flags _pressed and _inside, which Press sets and which Leave and
 * Release clear with an exchange, so that each ending is reported once.
 */
#include "engine/input/UIItem.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"

namespace wisp {

WISP_COMPONENT(UIItem);
WISP_COMPONENT(IgnoresInputBlock);

void UIItem::Describe(Fields& fields) {
    fields.Authored("hearsChildren", _hearsChildren).Authored("exclusive", _exclusive);
}

Vec3 UIItem::TouchPoint() const {
    const Vec3 position = GetTransform().Position();
    const Camera* camera = Services().Resolve<Cameras>().Of(GetObject());
    return camera ? Vec3(camera->ScreenToWorld(_touchPosition), position.z) : position;
}

void UIItem::SimulateClick() {
    Press();
    Release(true);
}

void UIItem::Press() {
    _pressed = _inside = true;
    OnDown();
}

void UIItem::Leave() {
    if (std::exchange(_inside, false))
        OnUp();
}

void UIItem::Release(bool click) {
    if (!std::exchange(_pressed, false))
        return;
    // Settled before Leave clears _inside: a touch that slid off earlier has it false already and
    // gives no click.
    click = click && _inside;
    Leave();
    if (click)
        OnClick();
    OnRelease();
}

} // namespace wisp
