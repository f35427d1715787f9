#pragma once

#include "framework/ui/buttons/AbstractButton.h"
#include "framework/util/GenericPool.h"

#include <limits>

namespace wisp {

class Cameras;
class LocationCamera;
class LocationController;
class LocationEventSos;

/// Points from the screen's edge at a bubble beyond it. A tap scrolls the street there.
class LocationGuiSideSos : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    /// `side` is -1 for the left edge and 1 for the right.
    void Init(wisp::LocationEventSos& sos, int side);
    wisp::LocationEventSos* LocationEventSos() const { return _sos; }
    /// The height of its bubble.
    float RawPosY() const;

private:
    void ButtonAction() override;

    LocationCamera* _locationCamera = nullptr;
    LocationController* _locationController = nullptr;
    Handle<Transform> _title;
    Handle<wisp::LocationEventSos> _sos;
};

/// Keeps an indicator for every bubble that is off screen, and spreads those that would overlap.
class LocationGuiSideSosController : public Component {
public:
    /// The height of an indicator: those nearer than this are spread, and to this spacing.
    static constexpr float SideSosOffset = 2;

    /// The heights for one edge's indicators, given those of their bubbles in the order taken, with no two
    /// overlapping, and none beyond the heights given for an indicator's middle where there is room.
    static std::vector<float> Spread(std::vector<float> heights,
                                     float lowest = -std::numeric_limits<float>::infinity(),
                                     float highest = std::numeric_limits<float>::infinity());

    void Describe(Fields& fields) override;

    void SetSosState(LocationEventSos& sos, bool isOnScreen, int side);
    /// Takes away this bubble's indicator, if it has one.
    void Release(const LocationEventSos& sos);
    void Redraw() const;

private:
    void OnCreate() override;

    LocationGuiSideSos* Find(const LocationEventSos& sos) const;
    void RedrawSide(const Object& anchor) const;

    Cameras* _cameras = nullptr;
    Handle<Object> _sideSosTemplate;
    Handle<Object> _leftAnchor;
    Handle<Object> _rightAnchor;
    std::optional<GenericPool<LocationGuiSideSos>> _sideSosPool;
};

} // namespace wisp
