#pragma once

#include "engine/core/Component.h"
#include "framework/ids/EventId.h"

namespace wisp {

class ILocationService;
class RewardsController;

/// Something on wheels. It faces left while its scale is positive.
class LocationsBaseCarAnimations : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the street may send it out now.
    virtual bool IsAvailable() const { return true; }
    /// One trip between two markers that have the car's own parent.
    virtual void MovingFromTo(const Transform& start, const Transform& end, float speed,
                              Callback<> callback = {});

protected:
    virtual void StartIdleAnimation();

    RewardsController* _rewardsController = nullptr;
    Handle<Transform> _basePart;

private:
    void OnFirstFrame() override { StartIdleAnimation(); }

    std::vector<Handle<Transform>> _wheels;
    /// Degrees a second; negative for wheels inside a mirrored picture.
    float _rotationSpeed = 30;
    /// Lettering, which must not be mirrored.
    std::vector<Handle<Transform>> _titles;
};

/// Murko's ice-cream stall, which makes its rounds once it has been won and presented.
class LocationsBobbingCarAnimation : public LocationsBaseCarAnimations {
public:
    void Describe(Fields& fields) override;

    bool IsAvailable() const override;

private:
    void StartIdleAnimation() override;

    float _baseOffset = 0;
    float _timeAmplituda = 1;
    Ease _typeEase = Ease::Linear;
};

/// A resident, who does not go out while its event waits in the cycle of the street that holds it.
class LocationsEventCarAnimations : public LocationsBaseCarAnimations {
public:
    void Describe(Fields& fields) override;

    bool IsAvailable() const override;

private:
    ILocationService* _locationService = nullptr;
    EventId _eventId = EventId::none;
};

/// Murko, until he has his stall.
class LocationsEventMurkoAnimations : public LocationsEventCarAnimations {
public:
    bool IsAvailable() const override;
};

} // namespace wisp
