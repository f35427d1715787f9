/*
 * Decides which set of pictures the library serves. The first run measures the display and stores
 * the result in the preferences; later runs read it back. The set in use is kept by the picture
 * library alone, and this class asks it for the current one.
 */
#include "framework/device/graphics/GraphicPlatformController.h"

#include "engine/core/Core.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/storage/Preferences.h"
#include "framework/device/DeviceInfo.h"
#include "framework/logging/IDebugService.h"

namespace wisp {

namespace {

// In pixels, and compared with the longer side: a display of 1600 by 900 gets x2, one of 1599 by
// 1200 gets x1.
constexpr float SmallestSideForDoubleSet = 1600;

} // namespace

void GraphicPlatformController::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_deviceInfo).Injected(_pictures).Injected(_preferences);
}

void GraphicPlatformController::Initialize() {
    ChooseSet();
    // Passes back the set that was just chosen, which gets it logged.
    SetGraphicPlatform(GraphicPlatform());
}

void GraphicPlatformController::ChooseSet() {
    // Detection runs only while the key is missing, so a stored choice stays even if the display
    // later reports another size.
    if (!_preferences->HasKey(GraphicPlatformPrefs))
        _preferences->SetInt(GraphicPlatformPrefs, static_cast<int>(DetectGraphicPlatform()));
    // Only the stored number of x1 selects x1. Any other number selects x2, so an unknown one
    // never reaches the library.
    const int stored = _preferences->GetInt(GraphicPlatformPrefs, static_cast<int>(GraphicPlatform::x2));
    _pictures->UseSet(stored == static_cast<int>(GraphicPlatform::x1) ? GraphicPlatform::x1
                                                                      : GraphicPlatform::x2);
}

GraphicPlatform GraphicPlatformController::GraphicPlatform() const {
    return _pictures->CurrentSet();
}

void GraphicPlatformController::SetGraphicPlatform(wisp::GraphicPlatform platform) {
    _pictures->UseSet(platform);
    _debugService->Log(fmt::format("Set current GraphicPlatform to: {}", NameOf(platform)));
}

GraphicPlatform GraphicPlatformController::DetectGraphicPlatform() const {
    const Vec2 size = _deviceInfo->RealResolution();
    return std::max(size.x, size.y) >= SmallestSideForDoubleSet ? GraphicPlatform::x2 : GraphicPlatform::x1;
}

} // namespace wisp
