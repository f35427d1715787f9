#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/neighbours/IBigIconController.h"

namespace wisp {

class CrosspromoAdsViewController;
class CrosspromoController;
class CrosspromoLoadManager;
class IBannerPause;
class Input;
class LevelChanger;
class LoadscreenManager;
class PopupManager;

/// The gift at the end of a game: the promoted app's big icon, when the game says that one is due and the
/// icons' rules agree. It lies above everything, so it waits for the scene to settle: for no change of scene,
/// no popup and nothing that holds the input back.
class BigIconController : public Service, public IBigIconController {
public:
    void Describe(Fields& fields) override;

    /// Whether a gift is due. It lasts from one run to the next.
    void SetAvailable(bool state) override { _available.SetValue(state); }
    bool ReadyToShow() const;
    /// True when the gift opens, now or once the scene has settled. Calls back once it has been closed, or
    /// given up while it waited, and never when it answers false. A gift that waits for a change of scene to
    /// end is given up when the child leaves the scene that it led to first.
    bool TryToShow(Callback<> hideCallback) override;

protected:
    void OnInjected() override;

private:
    bool CanOpen() const;
    bool IsSettled() const;
    bool Open(const Callback<>& hideCallback);
    Routine OpenWhenSettled();
    void GiveUp();

    SerializedPrefsBool _available{"CROSSPROMO_BIG_ICON_AVAILABLE", false};
    IBannerPause* _bannerPause = nullptr;
    CrosspromoController* _crosspromoController = nullptr;
    CrosspromoLoadManager* _loadManager = nullptr;
    CrosspromoAdsViewController* _canvas = nullptr;
    LevelChanger* _levelChanger = nullptr;
    LoadscreenManager* _loadscreen = nullptr;
    PopupManager* _popupManager = nullptr;
    Input* _input = nullptr;

    /// While a gift waits, with what is to run once it has closed or been given up.
    Task _waiting;
    Callback<> _waitingHideCallback;
    /// A change of scene has ended since it began to wait.
    bool _waitingLanded = false;
};

} // namespace wisp
