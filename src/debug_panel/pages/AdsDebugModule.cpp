/*
 * Fills the ads page with buttons, filters, timers and a zone grid that act on the injected ad
 * controllers. InitInner builds the widgets, but none of them when the mediation facade is not
 * bound, so Show and FrameUpdate repeat that check before touching them. A filter pick travels
 * from the dropdown block through OnPickValue to RefreshGrid, which passes the chosen value to the
 * grid.
 */
#include "debug_panel/pages/AdsDebugModule.h"

#include "ads/consent/IUMPController.h"
#include "ads/mediation/IMediationTestSuiteController.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "ads/rules/AdvertismentBannerPause.h"
#include "ads/rules/AdvertismentShowWithCooldown.h"
#include "debug_panel/DebugModuleView.h"
#include "debug_panel/DebugPanel.h"
#include "debug_panel/pages/AdsDebugPanel.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/crosspromo/icons/CrosspromoIconDebugMode.h"
#include "kova/data/MediationData.h"

#include <array>
#include <fmt/core.h>

namespace wisp {

using AdsDebug::OptionsOf;

namespace {

// The first entry is the filter that the page starts on, and the list may not be empty, because
// the dropdown block takes front() of it.
constexpr std::array FilterAdTypes{AdType::Banner, AdType::Interstitial, AdType::Rewarded};
constexpr std::array FilterNetworks{MediationNetwork::CrosspromoFeatured,
                                    MediationNetwork::CrosspromoBackFill,
                                    MediationNetwork::AdMob,
                                    MediationNetwork::UnityAds,
                                    MediationNetwork::IronSource,
                                    MediationNetwork::IronSourceMediation};

} // namespace

WISP_COMPONENT(AdsDebugModule);

void AdsDebugModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    // Those taken with InjectedIfBound can stay null, so each is tested before the widgets that
    // use it are built.
    fields.Injected(_bannerController)
        .InjectedIfBound(_showWithCooldown)
        .InjectedIfBound(_adsTestSuite)
        .Injected(_localizationController)
        .InjectedIfBound(_controller)
        .InjectedIfBound(_umpController)
        .Injected(_preferences);
}

void AdsDebugModule::InitInner() {
    if (!_controller)
        return;
    if (_adsTestSuite)
        CreateButton("Open Ads Test Suite", [this] { _adsTestSuite->Show(); });
    // The flag is negative and the caption positive, hence the negation: DisabledForDebug false
    // reads as enabled.
    if (auto* idle = _showWithCooldown)
        CreateButton(
            [idle] { return fmt::format("Downtime Inter {}", EnabledText(!idle->DisabledForDebug())); },
            [idle] { idle->SetDisabledForDebug(!idle->DisabledForDebug()); });
    _rawLanguageLabel = &CreateLabel("Raw language");
    CreateFilters();
    CreateTimers();
    CreateSwitches();
    CreateMediationModeChoice();
    CreateCrosspromoIconBlock();
    if (_umpController)
        CreateConsentBlock();
}

void AdsDebugModule::CreateFilters() {
    _debugDropdowns.CreateDropdowns(FilterAdTypes, FilterNetworks, DropDownCreator());
    // Subscribed after the lists are built, so the pick that CreateDropdowns fires at its end
    // doesn't reach the grid. Show makes the first refresh, once the grid has been filled.
    _debugDropdowns.OnPickValue.Subscribe(this, &AdsDebugModule::RefreshGrid);
}

void AdsDebugModule::CreateTimers() {
    const auto createLabel = [this](std::string title) -> auto& {
        return CreateLabel(std::move(title));
    };
    _debugTimers.CreateTimers(*_bannerController, *_controller, Time(), createLabel);
}

void AdsDebugModule::CreateSwitches() {
    CreateButton("Start Waterfall", [this] { _controller->SetWaterfallState(true); });

    // Capturing this reference binds the lambdas to the controller itself, so they work after the
    // method returns, as long as the controller lives.
    AdvertismentBannerController& banners = *_bannerController;
    CreateButton(
        [&banners] {
            return fmt::format("{} Banners Rotation", banners.RotationEnabled() ? "Stop" : "Start");
        },
        [&banners] { banners.SetRotationState(!banners.RotationEnabled()); });
    // Refreshes on the event rather than in the click, so a change made elsewhere shows too.
    banners.OnRotationStateChanged.Subscribe(this, [this] { RefreshCaptions(); });

    AdvertismentBannerPause& pause = banners.BannerPause();
    // The pause is keyed by this module: caption and click look at its own pause, and Resume gets
    // the same object that Pause got.
    CreateButton(
        [this, &pause] { return fmt::format("Banner paused: {}", TrueText(pause.IsPausedByObject(this))); },
        [this, &pause] { pause.IsPausedByObject(this) ? pause.Resume(this) : pause.Pause(this); });

    const auto backfill = [this] { return _controller->GetBackfillState(AdType::Rewarded); };
    CreateButton([backfill] { return fmt::format("Reward backfill: {}", TrueText(backfill())); },
                 [this, backfill] { _controller->SetBackfillState(AdType::Rewarded, !backfill()); });
}

void AdsDebugModule::CreateMediationModeChoice() {
    DebugOptions options = OptionsOf(EnumValues<MediationMode>(), [this](MediationMode mode) {
        _preferences->SetInt(DebugMediationModeValue, static_cast<int>(mode));
    });
    // Put first, so each mode moves down by one. Picking it deletes the key instead of storing a
    // number, which leaves no forced mode.
    options.insert(options.begin(),
                   {"KOVA Value", [this] { _preferences->DeleteKey(DebugMediationModeValue); }});
    // A missing key gives -1, which is no named mode and so selects entry 0, as does any other
    // unnamed number. A stored 2 that has a name selects entry 3, one past its value because of
    // the entry put in front. This holds while the modes count up from zero.
    const int stored = _preferences->GetInt(DebugMediationModeValue, -1);
    const bool known = !NameOf(static_cast<MediationMode>(stored)).empty();
    CreateSeparator("Mediation Mode");
    CreateDropDown(std::move(options), known ? stored + 1 : 0);
}

void AdsDebugModule::CreateCrosspromoIconBlock() {
    _adsDebugCrosspromoIcon.CreateBlock(
        [this](std::string title) -> auto& { return CreateSeparator(std::move(title)); }, DropDownCreator(),
        [this](const std::string& label, std::function<void()> click) -> auto& {
            return CreateButton(label, std::move(click));
        },
        [this] { _controller->ShowBigIcon(); },
        [this](CrosspromoIconDebugMode mode) { GetWorld().Shared<CrosspromoIconDebug>().mode = mode; });
}

AdsDebug::CreateDropDown AdsDebugModule::DropDownCreator() {
    return [this](DebugOptions options) -> auto& {
        return CreateDropDown(std::move(options));
    };
}

void AdsDebugModule::CreateConsentBlock() {
    CreateSeparator("UMP");
    _consentStatusLabel = &CreateLabel("UPM Status");
    CreateButton("Update", [this] { _umpController->RequestConsentInformation(); });
    CreateButton("Reset", [this] { _umpController->ResetConsentInformation(); });
    _umpController->OnStatusChanged.Subscribe(this, &AdsDebugModule::RefreshConsentStatus);
}

void AdsDebugModule::Show() {
    // Before the captions are read: the facade answers only for the zones that it has handed out.
    Grid().Init();
    AbstractDebugModule::Show();
    // The labels below exist only if InitInner got past the same check.
    if (!_controller)
        return;
    _rawLanguageLabel->SetText(_localizationController->CurrentRawLanguageCode());
    RefreshConsentStatus();
    _debugTimers.RefreshTimers();
    Grid().SetState(true);
    RefreshGrid();
}

void AdsDebugModule::Hide() {
    AbstractDebugModule::Hide();
    Grid().SetState(false);
}

// The facade check also stands for CreateTimers having run, without which the timer pointers would
// be null.
void AdsDebugModule::FrameUpdate() {
    if (_controller && IsShown())
        _debugTimers.RefreshTimers();
}

void AdsDebugModule::RefreshGrid() {
    // A pick of the view shows one filter and hides the other.
    _debugPanel->ModuleView().Refit();
    if (_debugDropdowns.CurrentView == AdsDebug::View::Networks)
        Grid().Refresh(_debugDropdowns.CurrentNetwork);
    else
        Grid().Refresh(_debugDropdowns.CurrentAdType);
}

// The label is created only with the consent controller, so testing it covers both pointers.
void AdsDebugModule::RefreshConsentStatus() {
    if (_consentStatusLabel)
        _consentStatusLabel->SetText(_umpController->CurrentStatus());
}

// Looked up on each call, so the grid is the one of the panel view that is current now.
AdsDebugPanel& AdsDebugModule::Grid() const {
    return *_debugPanel->CurrentPanelView().adsPanelData.adsDebugPanel;
}

} // namespace wisp
