/*
 * Declares a ticking service with two switches that work differently. SetState(false) makes the
 * screen count as busy, so the timer is held at zero, while SetDisabledForDebug lets it run and
 * withholds only the request.
 */
#pragma once

#include "engine/core/Service.h"

namespace wisp {

class IAdvertismentController;
class IDebugService;
class IMonetizationController;
class Input;
class LevelChanger;
class PopupManager;

/// Asks for an interstitial when the screen has been left alone for one unbroken stretch.
class AdvertismentShowWithCooldown : public Service, public IInitializable, public ITickable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;

    bool DisabledForDebug() const { return _disabledForDebug; }
    void SetDisabledForDebug(bool disabled) { _disabledForDebug = disabled; }
    void SetState(bool active);
    // A caller can use this to put the next request off by a full interval.
    void ResetTimer() { _timer = 0; }

private:
    bool IsIdle() const;

    IAdvertismentController* _advertismentController = nullptr;
    IDebugService* _debugService = nullptr;
    LevelChanger* _levelChanger = nullptr;
    PopupManager* _popupManager = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    Input* _input = nullptr;
    float _timer = 0;
    // Changed only by the shown and closed events of ads other than banners.
    bool _fullscreenAdsShowed = false;
    bool _state = true;
    bool _disabledForDebug = false;
};

} // namespace wisp
