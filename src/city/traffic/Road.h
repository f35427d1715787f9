#pragma once

#include "engine/core/Component.h"

namespace wisp {

class LocationsBaseCarAnimations;

/// Sends cars between two markers, one at a time, either way, and never the same twice if there is a choice.
class Road : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    using Cars = std::vector<Handle<LocationsBaseCarAnimations>>;

    Wait Pause();
    /// Lasts until the car has arrived.
    Routine SpawnCar(Cars cars);

    Cars _cars;

private:
    /// The shortest and the longest pause, in seconds.
    Vec2 _timeOutRange;
    float _speed = 8;
    Handle<Transform> _start;
    Handle<Transform> _end;
    Handle<LocationsBaseCarAnimations> _prevCar;
};

} // namespace wisp
