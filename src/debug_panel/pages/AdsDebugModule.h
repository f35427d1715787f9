/*
 * Declares a debug page that joins three widget blocks to the injected ad services. The Create
 * methods are steps of InitInner, and the Refresh methods bring the widgets up to date while the
 * page is in use. The page owns the blocks by value and reaches the services through plain
 * pointers.
 */
#pragma once

#include "debug_panel/AbstractDebugModule.h"
#include "debug_panel/pages/AdsDebugBlocks.h"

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
    // Preferences key for the chosen mediation mode, stored as its enum number; no key means that
    // no mode is forced.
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
    /// For the blocks that add their widgets to this page.
    AdsDebug::CreateDropDown DropDownCreator();

    void RefreshGrid();
    void RefreshConsentStatus();
    AdsDebugPanel& Grid() const;

    AdvertismentBannerController* _bannerController = nullptr;
    AdvertismentShowWithCooldown* _showWithCooldown = nullptr;
    IAdsTestSuite* _adsTestSuite = nullptr;
    ILocalizationController* _localizationController = nullptr;
    IMediationTestSuiteController* _controller = nullptr;
    IUMPController* _umpController = nullptr;
    Preferences* _preferences = nullptr;

    // Both stay null until InitInner builds them, and the consent label stays so when no consent
    // controller is bound.
    Handle<DebugLabel> _rawLanguageLabel, _consentStatusLabel;
    AdsDebugDropdowns _debugDropdowns;
    AdsDebugTimers _debugTimers;
    AdsDebugCrosspromoIcon _adsDebugCrosspromoIcon;
};

} // namespace wisp
