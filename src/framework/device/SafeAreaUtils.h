#pragma once

#include "engine/graphics/Screen.h"
#include "engine/layout/CameraAnchor.h"

namespace wisp {

class DeviceInfo;

/// Areas are in pixels from the top left. Offsets are in hundredths of a unit, y up, like an anchor's.
namespace SafeAreaUtils {

/// How much of its inset is kept on the side of the cut-out, and on the other.
inline constexpr float SafeAreaUpScale = 0.9f;
inline constexpr float SafeAreaDownScale = 0.3f;

/// As the device reports it.
inline Rect GetDefaultSafeAreaZone(const Screen& screen) {
    return screen.SafeArea();
}
inline Rect GetSafeAreaZoneRaw(const Screen& screen) {
    return GetDefaultSafeAreaZone(screen);
}
Rect GetSafeAreaZoneScaled(Rect area, float screenWidth, ScreenOrientation orientation);
/// The device's area, scaled for the way that it is held.
Rect GetSafeAreaZone(const Screen& screen);

/// What moves an anchor point inside the area, for a camera that shows `extents` units.
Vec2 GetOffset(AnchorPoint point, const Rect& safeArea, Vec2 screenSize, Vec2 extents);
/// Nothing before the first frame, while the safe area is unknown, or for an anchor without a camera.
Vec2 GetCurrentOffset(const DeviceInfo& device, const CameraAnchor& anchor);

} // namespace SafeAreaUtils

} // namespace wisp
