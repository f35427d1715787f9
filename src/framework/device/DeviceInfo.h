#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Screen.h"

namespace wisp {

class AppSettings;

WISP_ENUM(DeviceAspectRatio, none, ratio_4x3, ratio_3x2, ratio_16x10, ratio_16x9, ratio_2x1, ratio_217x100);
WISP_ENUM(DeviceType, none, phone, tablet);

/// The facts of the device that layout, ads and the choice of pictures depend on.
class DeviceInfo : public Service, public ITickable {
public:
    Event<wisp::ScreenOrientation> OnScreenOrientationChange;
    /// For the scaled area and the raw one each, so often twice in a frame.
    Event<> OnSafeAreaChange;

    void Describe(Fields& fields) override;
    void Tick() override;

    wisp::DeviceType DeviceType() const { return _deviceType; }
    /// Of the physical display, in pixels.
    Vec2 RealResolution() const { return _realResolution; }
    /// The long side over the short one. It follows a window that is resized.
    float DeviceAspectRatioRaw() const;
    /// The nearest class.
    wisp::DeviceAspectRatio DeviceAspectRatio() const;
    bool IsIphoneX() const { return false; }
    int AndroidApiLevel() const;

    wisp::ScreenOrientation ScreenOrientation() const { return _orientation; }
    /// What layout keeps inside, in pixels from the top left. Empty before the first frame.
    const Rect& SafeArea() const { return _safeArea; }
    /// As the device reports it.
    const Rect& SafeAreaRaw() const { return _safeAreaRaw; }
    Vec2 ScreenSize() const { return _screen->Size(); }

private:
    void OnInjected() override;

    Screen* _screen = nullptr;
    AppSettings* _settings = nullptr;
    wisp::DeviceType _deviceType{};
    Vec2 _realResolution;
    wisp::ScreenOrientation _orientation{};
    Rect _safeArea;
    Rect _safeAreaRaw;
};

} // namespace wisp
