/*
 * Decides whether the gift may open, and opens it on the canvas either at once or after a wait.
 * TryToShow is the way in: CanOpen tells whether there is something to show and room for it, and
 * IsSettled whether the moment is right. A gift that must wait lives in _waiting and
 * _waitingHideCallback, which OpenWhenSettled empties when the wait ends and GiveUp when a change
 * of scene cuts it short.
 */
#include "kova/crosspromo/gift/BigIconController.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "framework/neighbours/IBannerPause.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/scenes/LoadscreenManager.h"
#include "framework/ui/popups/PopupManager.h"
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
    fields.Injected(_levelChanger).InjectedIfBound(_loadscreen).Injected(_popupManager).Injected(_input);
}

void BigIconController::OnInjected() {
    _levelChanger->OnEndLoad.Subscribe(this, [this](LevelId) { _waitingLanded = true; });
    _levelChanger->OnStartLoad.Subscribe(this, [this](LevelId) {
        // A gift asked for during a change of scene outlives that change, whose end sets the flag,
        // and is given up when the next one starts.
        if (_waiting && _waitingLanded)
            GiveUp();
    });
}

bool BigIconController::ReadyToShow() const {
    const IconController& icons = _crosspromoController->Icon();
    // The debug mode replaces just the saved flag; the icon must still be available and its app's
    // info loaded.
    const bool due = _available.Value() ||
                     GetWorld().Shared<CrosspromoIconDebug>().Has(CrosspromoIconDebugMode::IgnoreAppRules);
    // Open dereferences the info of this same app without a test, so this check must stay in front
    // of it.
    return due && icons.IsAvailable(CrosspromoIconType::Big) &&
           _loadManager->ContainsAppInfo(icons.CurrentAppBundleId());
}

bool BigIconController::TryToShow(Callback<> hideCallback) {
    if (_waiting || !CanOpen())
        return false;
    if (IsSettled())
        return Open(hideCallback);
    // With no change of scene under way, as when a popup holds the gift back, it counts as landed
    // already and the very next change gives it up.
    _waitingLanded = !_levelChanger->IsLoadingStarted();
    _waitingHideCallback = std::move(hideCallback);
    _waiting = Start(OpenWhenSettled());
    return true;
}

bool BigIconController::CanOpen() const {
    // The view has room for one gift. Replacing a video's would lose the end of that ad, and the sound with
    // it.
    return ReadyToShow() && !_canvas->IconGroupView().IsShowed() && !_canvas->RewardGroupView().IsShowed();
}

bool BigIconController::IsSettled() const {
    return !_levelChanger->IsLoadingStarted() && !(_loadscreen && _loadscreen->IsLoadScreenShowed()) &&
           !_popupManager->IsAnyPopupsOpened() && _input->IsEnabled();
}

bool BigIconController::Open(const Callback<>& hideCallback) {
    IconController& icons = _crosspromoController->Icon();
    // The picture is loaded before anything is paused or counted, so a missing one can answer
    // false with nothing to undo.
    Sprite sprite = _loadManager->LoadSprite(icons.GetCachePath(CrosspromoIconType::Big));
    if (!sprite)
        return false;
    const AppLocalization* texts =
        _loadManager->LocalizationOf(*_loadManager->GetAppInfo(icons.CurrentAppBundleId()));

    // Paused under this object's name until close resumes it, which happens before the caller's
    // callback runs.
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

Routine BigIconController::OpenWhenSettled() {
    co_await Until([this] { return IsSettled(); });
    // Cleared before any callback runs, because TryToShow refuses while a gift is waiting and the
    // callback may ask for another.
    _waiting = {};
    const Callback<> hideCallback = std::exchange(_waitingHideCallback, {});
    // What it was due for may have gone meanwhile.
    if (!CanOpen() || !Open(hideCallback))
        hideCallback();
}

void BigIconController::GiveUp() {
    // The routine is stopped first, so that it cannot open the gift after its callback has been
    // run.
    std::exchange(_waiting, {}).Stop();
    std::exchange(_waitingHideCallback, {})();
}

} // namespace wisp
