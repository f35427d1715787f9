/*
 * Moves an object by the offset taken when its UIItem went down, applied again at each
 * Input::OnUpdate while the press lasts.
 */
#include "engine/input/Draggable.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"

namespace wisp {

WISP_COMPONENT(Draggable);

void Draggable::Describe(Fields& fields) {
    fields.Injected(_input);
}

void Draggable::OnActivate() {
    _item = &GetObject().Require<UIItem>();
    _item->SetExclusive(true);
    _grip.reset();
    // With the object at (5, 2) and the finger at (4, 2) the grip is (1, 0), so the object does
    // not jump.
    Listen(_item->OnDown, [this] { _grip = GetTransform().Position() - _item->TouchPoint(); });
    Listen(_item->OnRelease, [this] { _grip.reset(); });
    Listen(_input->OnUpdate, &Draggable::Follow);
}

void Draggable::Follow() {
    if (_grip && _item->IsPressed())
        GetTransform().SetPlanePosition(Vec2(_item->TouchPoint()) + *_grip);
}

} // namespace wisp
