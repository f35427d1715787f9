#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Service.h"
#include "framework/neighbours/IVelmoraScreens.h"
#include "services/maker/ScreenPanel.h"

namespace wisp {

class Camera;
class Input;
class PopupManager;

WISP_ENUM(VelmoraScreenId, DebugScreen, AboutVelmora);

/// One of the maker's information screens.
class AbstractVelmoraScreen : public AbstractScreenPanel {
public:
    void Describe(Fields& fields) override;

    wisp::VelmoraScreenId VelmoraScreenId() const { return _velmoraScreenId; }

private:
    wisp::VelmoraScreenId _velmoraScreenId{};
};

/// Holds the maker's screens as a stack over whatever the game shows, and blocks the game's input meanwhile.
///
/// A screen's links may bring a popup, the gate or the one about the network. For as long as that is open
/// the screens lie behind it, and leave the touches and the back key to it.
class VelmoraScreens : public AbstractScreenPanel, public IVelmoraScreens, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Throws a ContentError when there is no such screen.
    void ShowScreen(VelmoraScreenId id);
    void CloseLastScreen() override;
    bool IsAnyScreenOpened() const override { return !_openedScreens.empty() && !_behindPopup; }

private:
    void FrameUpdate() override;
    void SetBehindPopup(bool behind);

    Input* _input = nullptr;
    PopupManager* _popupManager = nullptr;
    Handle<Camera> _camera;
    std::vector<AbstractVelmoraScreen*> _screens;
    std::vector<AbstractVelmoraScreen*> _openedScreens;
    Sequence _change;
    /// How many popups were open before the first screen.
    size_t _popupsBelow = 0;
    bool _behindPopup = false;
};

} // namespace wisp
