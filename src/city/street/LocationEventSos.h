#pragma once

#include "framework/ui/SingleTween.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class LocationCamera;
class LocationEvent;
class LocationGuiController;

/// The pulsing bubble over a spot. While it calls for help, it tells the side indicators where it is.
class LocationEventSos : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    void Init(LocationEvent& locationEvent, Transform& sosParent);
    void Show(float time);
    void Hide();

    /// In the world.
    Vec2 Center() const;

protected:
    void FrameUpdate() override;
    void ButtonAction() override;

    /// Whether it calls for help.
    void SetCalling(bool calling);

    bool _isActive = false;

private:
    void Pulse();

    LocationCamera* _locationCamera = nullptr;
    LocationGuiController* _locationGuiController = nullptr;
    Handle<Transform> _centerWp;
    /// The badge of a bubble that is behind an ad.
    Handle<Object> _adsObject;

    Handle<LocationEvent> _locationEvent;
    SingleTween _pulseButton;
};

} // namespace wisp
