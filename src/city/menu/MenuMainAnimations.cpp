/*
 * Drifts the main menu's sky in an endless loop and sends cars past, one after each pause, until
 * spawning is switched off.
 */
#include "city/menu/MenuMainAnimations.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(MenuMainFloatSky);
WISP_COMPONENT(MenuMainCarAnimation);

void MenuMainFloatSky::Describe(Fields& fields) {
    fields.Required("offset", _offset).Required("speed", _speed);
}

void MenuMainFloatSky::OnFirstFrame() {
    // `_speed` is a rate, not a duration: an offset of 20 at speed 2 takes 10 s.
    MoveLocalXTo(GetTransform(), _offset, _speed)
        .Relative()
        .SpeedBased()
        .Ease(Ease::Linear)
        .Loops(Tween::Forever);
}

Routine MenuMainCarAnimation::Run() {
    for (;;) {
        co_await Pause();
        if (!_spawnCarEnabled)
            co_return;
        co_await SpawnCar(_cars);
    }
}

} // namespace wisp
