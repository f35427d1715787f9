#pragma once

#include "debug_panel/AbstractDebugModule.h"

#include <optional>

namespace wisp {

class AdsDebugPanel;
class AdvertismentBannerController;
class AdvertismentShowWithCooldown;
class IAdsTestSuite;
class ILocalizationController;
class IMediationTestSuiteController;
class IUMPController;
class Preferences;

/// Looks into the mediation and steers it. Without the mediation's facade the page is empty.
class AdsDebugModule : public AbstractDebugModule {
public:
    static constexpr std::string_view DebugMediationModeValue = "FORCED_MEDIATION_MODE";

    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "Ads"; }
    float GetLength() const override { return 9; }
    void Show() override;
    void Hide() override;

private:
    void InitInner() override;
    void FrameUpdate() override;

    void CreateFilters();
    void CreateTimers();
    void CreateSwitches();
    void CreateMediationModeChoice();
    void CreateCrosspromoIconBlock();
    void CreateConsentBlock();

    void RefreshGrid();
    void RefreshTimers();
    void RefreshConsentStatus();
    AdsDebugPanel& Grid() const;

    AdvertismentBannerController* _bannerController = nullptr;
    AdvertismentShowWithCooldown* _showWithCooldown = nullptr;
    IAdsTestSuite* _adsTestSuite = nullptr;
    ILocalizationController* _localizationController = nullptr;
    IMediationTestSuiteController* _controller = nullptr;
    IUMPController* _umpController = nullptr;
    Preferences* _preferences = nullptr;

    Handle<DebugBaseDropDown> _viewDropdown, _adTypeDropdown, _networkDropdown;
    Handle<DebugLabel> _rawLanguageLabel, _cacheTimerLabel, _rotationTimerLabel, _consentStatusLabel;
    /// None before the first caching pass.
    std::optional<double> _lastCacheTime;
};

} // namespace wisp
