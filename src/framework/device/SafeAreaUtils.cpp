/*
 * Trims the device's safe area for landscape, then turns its insets into offsets that move
 * anchored things inside it. GetCurrentOffset joins the two halves: it reads the area that
 * DeviceInfo stored on its last Tick and passes it to GetOffset.
 */
#include "framework/device/SafeAreaUtils.h"

#include "engine/graphics/Camera.h"
#include "framework/device/DeviceInfo.h"

#include <cmath>

namespace wisp {

namespace SafeAreaUtils {

Rect GetSafeAreaZoneScaled(Rect area, float screenWidth, ScreenOrientation orientation) {
    if (orientation != ScreenOrientation::LandscapeLeft && orientation != ScreenOrientation::LandscapeRight)
        return area;
    const bool cutOutOnLeft = orientation == ScreenOrientation::LandscapeLeft;
    // With the cut-out on the left of a 2400 wide screen, an area from 100 to 2300 becomes 90 to
    // 2370: the left inset keeps 90 of 100 pixels, the right one 30.
    area.min.x *= cutOutOnLeft ? SafeAreaUpScale : SafeAreaDownScale;
    area.max.x =
        screenWidth - (screenWidth - area.max.x) * (cutOutOnLeft ? SafeAreaDownScale : SafeAreaUpScale);
    return area;
}

Rect GetSafeAreaZone(const Screen& screen) {
    return GetSafeAreaZoneScaled(GetDefaultSafeAreaZone(screen), screen.Size().x, screen.Orientation());
}

Vec2 GetOffset(AnchorPoint point, const Rect& safeArea, Vec2 screenSize, Vec2 extents) {
    // An inset is taken as a share of the screen, then of the camera's view: 90 of 2400 pixels in
    // a view 16 units wide is 0.6 units.
    const Vec2 leftTop = safeArea.min / screenSize * extents * PixelsPerUnit;
    const Vec2 rightBottom = (screenSize - safeArea.max) / screenSize * extents * PixelsPerUnit;

    // The points are numbered in rows of three, from the lower left.
    const float byColumn[] = {leftTop.x, 0, -rightBottom.x};
    // Bottom points move up and top ones down; the middle stays. Point 5 is column 2, row 1, so it
    // moves only left.
    const float byRow[] = {rightBottom.y, 0, -leftTop.y};
    const int index = static_cast<int>(point);
    return {std::nearbyint(byColumn[index % 3]), std::nearbyint(byRow[index / 3])};
}

Vec2 GetCurrentOffset(const DeviceInfo& device, const CameraAnchor& anchor) {
    const Camera* camera = anchor.GetCamera();
    if (!camera || device.SafeArea() == Rect())
        return {};
    return GetOffset(anchor.Point(), device.SafeArea(), device.ScreenSize(), camera->Extents().Size());
}

} // namespace SafeAreaUtils

} // namespace wisp
