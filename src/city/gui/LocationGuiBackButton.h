#pragma once

#include "framework/scenes/LevelChangerButtons.h"

namespace wisp {

class IAdsServices;
class IAdvertismentController;
class IMonetizationController;
class Input;
class LocationController;
class LocationTransitionController;

/// Leaves the street, perhaps behind an interstitial. Leaving declines a move that is due.
class LocationGuiBackButton : public LevelChangerButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Action() override;

    LocationTransitionController* _transitionController = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    IAdsServices* _adsServices = nullptr;
    LocationController* _locationController = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    Input* _input = nullptr;
    bool _isActive = true;
};

} // namespace wisp
