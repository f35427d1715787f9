#pragma once

#include "engine/core/Component.h"
#include "framework/ids/PopupId.h"

namespace wisp {

class IDebugService;
class ILocationCharacterTarget;
class ILocationService;
class Input;
class LocationCamera;
class LocationGuiController;
class LocationManager;
class LocationReward;
class PopupManager;
class RewardsController;

/// Presents what a completed cycle has earned, and then leads the child back to the phone. It sits on
/// the root of a street, and finds the decorations below it.
class LocationRewardManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// True when it presents a decoration. Otherwise it brings the phone up to date, and goes there if that
    /// rings.
    bool CheckReward();
    /// True when it presents an ornament.
    bool CheckNewYearReward();
    /// The decorations that stand in view.
    std::vector<ILocationCharacterTarget*> MoveTargets() const;

private:
    void OnInjected() override;
    void OnActivate() override;

    void PopupCloseHandler(PopupId popupId);
    Routine RewardAnim();
    Routine RewardAppearing();
    Routine MoveCameraToNewYearTree();
    Routine MoveCameraToPhone();
    Tween ScrollTo(Transform& place);
    Tween ScrollToPhone();
    LocationManager& Manager() const;
    size_t ActiveEventsCount() const;

    PopupManager* _popupManager = nullptr;
    ILocationService* _locationService = nullptr;
    LocationCamera* _locationCamera = nullptr;
    LocationGuiController* _guiController = nullptr;
    RewardsController* _rewardsController = nullptr;
    IDebugService* _debug = nullptr;
    Input* _input = nullptr;
    std::vector<Handle<LocationReward>> _rewards;
    Handle<Transform> _newYearTreePoint;
    /// The one being presented.
    Handle<LocationReward> _locationReward;
};

} // namespace wisp
