#include "kova/crosspromo/gift/BigIconController.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IBannerPause.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"
#include "kova/crosspromo/icons/CrosspromoIconDebugMode.h"
#include "kova/crosspromo/icons/IconController.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"
#include "kova/crosspromo/views/CrosspromoGroupViews.h"

namespace wisp {

void BigIconController::Describe(Fields& fields) {
    _available.Describe(fields);
    fields.Injected(_bannerPause).Injected(_crosspromoController).Injected(_loadManager).Injected(_canvas);
}

bool BigIconController::ReadyToShow() const {
    const IconController& icons = _crosspromoController->Icon();
    const bool due = _available.Value() ||
                     GetWorld().Shared<CrosspromoIconDebug>().Has(CrosspromoIconDebugMode::IgnoreAppRules);
    return due && icons.IsAvailable(CrosspromoIconType::Big) &&
           _loadManager->ContainsAppInfo(icons.CurrentAppBundleId());
}

bool BigIconController::TryToShow(Callback<> hideCallback) {
    // The view has room for one gift. Replacing a video's would lose the end of that ad, and the sound with
    // it.
    if (!ReadyToShow() || _canvas->IconGroupView().IsShowed() || _canvas->RewardGroupView().IsShowed())
        return false;
    IconController& icons = _crosspromoController->Icon();
    Sprite sprite = _loadManager->LoadSprite(icons.GetCachePath(CrosspromoIconType::Big));
    if (!sprite)
        return false;
    const AppLocalization* texts =
        _loadManager->LocalizationOf(*_loadManager->GetAppInfo(icons.CurrentAppBundleId()));

    _bannerPause->Pause(this);
    icons.Show(CrosspromoIconType::Big);
    const auto close = [this, hideCallback] {
        _bannerPause->Resume(this);
        hideCallback();
    };
    _canvas->IconGroupView().Show(std::move(sprite), texts ? texts->iconDesciption : "",
                                  {this, [&icons] { icons.Click(CrosspromoIconType::Big); }}, {this, close});
    return true;
}

} // namespace wisp
