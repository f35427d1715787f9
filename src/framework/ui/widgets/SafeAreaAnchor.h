#pragma once

#include "engine/core/Component.h"

namespace wisp {

class CameraAnchor;
class DeviceInfo;
class IAdBehavior;
class IAdsSettings;
class IContentService;

/// Adds to the authored offset of the CameraAnchor on its object whatever keeps it clear of cut-outs.
class SafeAreaAnchor : public Component {
public:
    void Describe(Fields& fields) override;

    /// The anchor's present offset.
    Vec2 Offset() const;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void AfterFrameUpdate() override;

    virtual void Refresh();
    virtual float GetOffsetX(Vec2 safeAreaOffset) const { return _offsetX ? safeAreaOffset.x : 0; }
    virtual float GetOffsetY(Vec2 safeAreaOffset) const { return _offsetY ? safeAreaOffset.y : 0; }

    Handle<CameraAnchor> _anchor;

private:
    DeviceInfo* _deviceInfo = nullptr;
    bool _offsetX = true;
    bool _offsetY = true;
    Vec2 _startOffset;
    bool _initialized = false;
};

/// Also makes room for an ad banner at the edge that it is anchored to.
class SettingsSafeAreaAnchor : public SafeAreaAnchor {
public:
    static constexpr float BannerOffset = 220;

    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    float GetOffsetY(Vec2 safeAreaOffset) const override;

    IContentService* _contentService = nullptr;
    IAdBehavior* _adBehavior = nullptr;
    IAdsSettings* _adsSettings = nullptr;
};

} // namespace wisp
