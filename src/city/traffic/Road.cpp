/*
 * Supplies the two steps a traffic loop awaits in turn: a random pause, and a trip by a random car
 * in a random direction.
 */
#include "city/traffic/Road.h"

#include "city/traffic/LocationsCarAnimations.h"
#include "engine/core/Core.h"
#include "framework/util/ListExtensions.h"

namespace wisp {

void Road::Describe(Fields& fields) {
    fields.Required("cars", _cars)
        .Required("timeOutRange", _timeOutRange)
        .Authored("speed", _speed)
        .Required("start", _start)
        .Required("end", _end);
}

Wait Road::Pause() {
    return Seconds(Rng().Range(_timeOutRange.x, _timeOutRange.y));
}

Routine Road::SpawnCar(Cars cars) {
    if (cars.empty())
        co_return;
    _prevCar = ListExtensions::GetRandomItemExcept(cars, _prevCar, Rng());
    const bool forwards = Rng().Range(0, 2) == 0;
    _prevCar->MovingFromTo(forwards ? *_start : *_end, forwards ? *_end : *_start, _speed);
    // Only the horizontal distance counts: markers at x -12 and 12 with speed 8 give 24 / 8 = 3
    // seconds.
    co_await Seconds(std::abs(_start->Position().x - _end->Position().x) / _speed);
}

} // namespace wisp
