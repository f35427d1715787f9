#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/neighbours/IBigIconController.h"

namespace wisp {

class CrosspromoAdsViewController;
class CrosspromoController;
class CrosspromoLoadManager;
class IBannerPause;

/// The gift at the end of a game: the promoted app's big icon, when the game says that one is due and the
/// icons' rules agree.
class BigIconController : public Service, public IBigIconController {
public:
    void Describe(Fields& fields) override;

    /// Whether a gift is due. It lasts from one run to the next.
    void SetAvailable(bool state) override { _available.SetValue(state); }
    bool ReadyToShow() const;
    /// Calls back once the gift has been closed, and never when it answers false.
    bool TryToShow(Callback<> hideCallback) override;

private:
    SerializedPrefsBool _available{"CROSSPROMO_BIG_ICON_AVAILABLE", false};
    IBannerPause* _bannerPause = nullptr;
    CrosspromoController* _crosspromoController = nullptr;
    CrosspromoLoadManager* _loadManager = nullptr;
    CrosspromoAdsViewController* _canvas = nullptr;
};

} // namespace wisp
