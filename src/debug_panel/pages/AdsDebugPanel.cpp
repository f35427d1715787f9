/*
 * Shows the mediation's zones as buttons under ad type titles, and lets a tap load or show one.
 * Init fills the list from the facade, and each button then reads its zone's state every frame to
 * colour itself. Filtering doesn't rebuild the list: Refresh switches items on and off and lays
 * them out again.
 */
#include "debug_panel/pages/AdsDebugPanel.h"

#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/IMediationTestSuiteController.h"
#include "debug_panel/DebugFactory.h"
#include "debug_panel/widgets/DebugLabels.h"
#include "engine/core/Core.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

namespace wisp {

WISP_COMPONENT(AdsDebugPanelZoneButton);
WISP_COMPONENT(AdsDebugPanel);

void AdsDebugPanelZoneButton::Init(wisp::AdType adType, IAdsZone& zone,
                                   IMediationTestSuiteController& controller) {
    _adType = adType;
    _adsZone = &zone;
    _controller = &controller;
    GetObject().SetName(zone.ZoneData().zoneId);
    _label->SetText(
        fmt::format("<size=36>{}</size>\n{}", NameOf(zone.ZoneData().network), zone.ZoneData().zoneId));
    _image->SetColor(StateColor());
}

// The zone is null until Init has run on the button.
void AdsDebugPanelZoneButton::FrameUpdate() {
    if (_adsZone)
        _image->SetColor(StateColor());
}

bool AdsDebugPanelZoneButton::IsUsable() const {
    return _adsZone->ZoneData().network != MediationNetwork::CrosspromoBackFill ||
           _controller->GetBackfillState(_adType);
}

// The order sets the priority: shown beats loaded, loaded beats loading. A loaded back-fill zone
// with back-fill off fails the second test and ends up as loading or empty.
Color AdsDebugPanelZoneButton::StateColor() const {
    if (_adsZone->IsShowed())
        return ShownColor;
    if (_adsZone->IsLoaded() && IsUsable())
        return LoadedColor;
    return _adsZone->IsLoadingInProgress() ? LoadingColor : EmptyColor;
}

void AdsDebugPanelZoneButton::Click() {
    // A shown banner leaves its button working, while a shown zone of another kind blocks it.
    const bool fillsScreen = _adsZone->IsShowed() && !dynamic_cast<IBannerZone*>(_adsZone);
    if (_adsZone->IsLoadingInProgress() || fillsScreen || !IsUsable())
        return;
    if (_adsZone->IsLoaded())
        return _controller->Show(_adType, *_adsZone);
    // Or the waterfall would load over the test.
    _controller->SetWaterfallState(false);
    _adsZone->Load();
}

void AdsDebugPanel::Describe(Fields& fields) {
    AbstractDebugList::Describe(fields);
    fields.InjectedIfBound(_controller).Required("zoneButtonTemplate", _zoneButtonTemplate);
}

void AdsDebugPanel::Init() {
    // Items already present mean that the grid is built, so repeated calls add no duplicates. An
    // empty result leaves the way open for a later try.
    if (!_controller || !Items().empty())
        return;
    for (const auto& [adType, zones] : _controller->Init()) {
        AddItem(_debugFactory->CreateLabel({}, std::string(NameOf(adType))));
        for (IAdsZone* zone : zones) {
            auto& button = Instantiate(_zoneButtonTemplate).Require<AdsDebugPanelZoneButton>();
            button.Init(adType, *zone, *_controller);
            AddItem(button);
        }
    }
}

void AdsDebugPanel::SetState(bool state) {
    GetObject().SetActive(state);
}

void AdsDebugPanel::Refresh(AdType adType) {
    ShowOnly(false, [adType](const auto& button) { return button.AdType() == adType; });
}

void AdsDebugPanel::Refresh(MediationNetwork network) {
    ShowOnly(true, [network](const auto& button) { return button.AdsZone().ZoneData().network == network; });
}

// Items that are not zone buttons are the titles, and they follow the flag instead of the filter.
// They stay on for a network, as its zones can come from several ad types.
void AdsDebugPanel::ShowOnly(bool titles, const std::function<bool(const AdsDebugPanelZoneButton&)>& passes) {
    for (DebugWidget* item : Items()) {
        const auto* button = dynamic_cast<AdsDebugPanelZoneButton*>(item);
        item->GetObject().SetActive(button ? passes(*button) : titles);
    }
    Refit();
}

} // namespace wisp
