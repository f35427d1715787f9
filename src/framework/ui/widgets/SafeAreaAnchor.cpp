/*
 * The anchor's authored offset is kept at creation, and each Refresh sets the anchor to that plus
 * the present safe area offset. Refresh runs on activation, on the first AfterFrameUpdate, and
 * whenever the safe area or the anchor's camera changes. The settings variant also refreshes on ad
 * events and adds the banner's room by overriding GetOffsetY.
 */
#include "framework/ui/widgets/SafeAreaAnchor.h"

#include "engine/core/Core.h"
#include "framework/device/DeviceInfo.h"
#include "framework/device/SafeAreaUtils.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IAdsSettings.h"
#include "framework/neighbours/IContentService.h"

namespace wisp {

WISP_COMPONENT(SafeAreaAnchor);
WISP_COMPONENT(SettingsSafeAreaAnchor);

void SafeAreaAnchor::Describe(Fields& fields) {
    fields.Injected(_deviceInfo).Authored("offsetX", _offsetX).Authored("offsetY", _offsetY);
}

Vec2 SafeAreaAnchor::Offset() const {
    return _anchor->Offset();
}

void SafeAreaAnchor::OnCreate() {
    _anchor = &GetObject().Require<CameraAnchor>();
    // Read once, before the first Refresh overwrites it. Adding to the anchor's present offset
    // instead would pile up with every call.
    _startOffset = _anchor->Offset();
}

void SafeAreaAnchor::OnActivate() {
    Listen(_deviceInfo->OnSafeAreaChange, &SafeAreaAnchor::Refresh);
    Listen(_anchor->OnCameraSet, &SafeAreaAnchor::Refresh);
    Refresh();
}

void SafeAreaAnchor::AfterFrameUpdate() {
    // Its camera may have been activated after it.
    if (!std::exchange(_initialized, true))
        Refresh();
}

void SafeAreaAnchor::Refresh() {
    // Nothing can be worked out without a camera; OnCameraSet brings another try.
    if (!_anchor->GetCamera())
        return;
    const Vec2 offset = SafeAreaUtils::GetCurrentOffset(*_deviceInfo, *_anchor);
    _anchor->SetOffset(_startOffset + Vec2(GetOffsetX(offset), GetOffsetY(offset)));
}

void SettingsSafeAreaAnchor::Describe(Fields& fields) {
    SafeAreaAnchor::Describe(fields);
    fields.Injected(_contentService).Injected(_adBehavior).Injected(_adsSettings);
}

void SettingsSafeAreaAnchor::OnActivate() {
    SafeAreaAnchor::OnActivate();
    Listen(_contentService->OnAdsDisabled, [this] { Refresh(); });
    Listen(_adBehavior->OnShowed, [this](const std::string&, AdType type, const std::string&) {
        // Other kinds of ad do not enter into the offset.
        if (type == AdType::Banner)
            Refresh();
    });
}

float SettingsSafeAreaAnchor::GetOffsetY(Vec2 safeAreaOffset) const {
    // The base applies the authored switch for y; the banner's room is added even where that
    // switch is off.
    const float offset = SafeAreaAnchor::GetOffsetY(safeAreaOffset);
    if (!_adBehavior->IsAnyBannerShowed())
        return offset;
    // The tests go by the order of AnchorPoint: from UpperLeft on counts as the top, and up to
    // LowerRight as the bottom. Reordering the enum would break them. Under a top banner, an upper
    // anchor with an offset of -50 gets -270, while anchors elsewhere keep theirs.
    if (_adsSettings->BannerPosition() == BannerPosition::Top)
        return _anchor->Point() >= AnchorPoint::UpperLeft ? offset - BannerOffset : offset;
    return _anchor->Point() <= AnchorPoint::LowerRight ? offset + BannerOffset : offset;
}

} // namespace wisp
