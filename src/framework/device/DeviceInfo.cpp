/*
 * Works out the device's type and display size once, on injection, then compares the screen with
 * the last known state on each Tick and raises events for what changed. The aspect ratio is not
 * stored but computed from the current screen size on request.
 */
#include "framework/device/DeviceInfo.h"

#include "engine/core/Fields.h"
#include "engine/storage/AppSettings.h"
#include "framework/device/IosDevice.h"
#include "framework/device/SafeAreaUtils.h"

#include <algorithm>

namespace wisp {

namespace {

// Measured along the diagonal. At 400 dpi the limit is 2760 pixels, so a screen of 1080 by 2400,
// about 2632 across, is a phone.
constexpr float LargestPhoneInches = 6.9f;

struct AspectClass {
    DeviceAspectRatio name;
    float ratio;
};

constexpr AspectClass AspectClasses[] = {
    {DeviceAspectRatio::ratio_4x3, 4.0f / 3}, {DeviceAspectRatio::ratio_3x2, 1.5f},
    {DeviceAspectRatio::ratio_16x10, 1.6f},   {DeviceAspectRatio::ratio_16x9, 16.0f / 9},
    {DeviceAspectRatio::ratio_2x1, 2},        {DeviceAspectRatio::ratio_217x100, 2.17f},
};

} // namespace

void DeviceInfo::Describe(Fields& fields) {
    fields.Injected(_screen).Injected(_settings);
}

void DeviceInfo::OnInjected() {
    // A screen that cannot tell its density counts as a tablet's.
    const bool large = glm::length(_screen->Size()) > LargestPhoneInches * _screen->Dpi();
    _deviceType = large ? DeviceType::tablet : DeviceType::phone;
    _realResolution = _screen->DisplaySize();
    _orientation = _screen->Orientation();
}

void DeviceInfo::Tick() {
    const wisp::ScreenOrientation orientation = IosDevice::GetDeviceOrientation(*_screen);
    // The exchange stores the new value before the event goes out, so a listener that asks this
    // service gets the new orientation.
    if (std::exchange(_orientation, orientation) != orientation)
        OnScreenOrientationChange(_orientation);

    const Rect raw = SafeAreaUtils::GetSafeAreaZoneRaw(*_screen);
    const Rect scaled = SafeAreaUtils::GetSafeAreaZone(*_screen);
    if (std::exchange(_safeArea, scaled) != scaled)
        OnSafeAreaChange();
    // Stored only after the scaled area's event, so a listener to that one still reads the old
    // SafeAreaRaw; this second event brings the new one.
    if (std::exchange(_safeAreaRaw, raw) != raw)
        OnSafeAreaChange();
}

float DeviceInfo::DeviceAspectRatioRaw() const {
    const Vec2 size = ScreenSize();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

DeviceAspectRatio DeviceInfo::DeviceAspectRatio() const {
    const auto distance = [raw = DeviceAspectRatioRaw()](const AspectClass& c) {
        return Distance(raw, c.ratio);
    };
    // No distance is too great, so `none` is never returned: 2400 by 1080 gives 2.22 and falls to
    // 2.17, as does anything longer.
    return std::ranges::min(AspectClasses, {}, distance).name;
}

int DeviceInfo::AndroidApiLevel() const {
    return _settings->GetInt("androidApiLevel");
}

} // namespace wisp
