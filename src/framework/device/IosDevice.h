#pragma once

#include "engine/graphics/Screen.h"

/// The questions that iOS answers natively, as every other platform answers them.
namespace wisp::IosDevice {

inline ScreenOrientation GetDeviceOrientation(const Screen& screen) {
    return screen.Orientation();
}
constexpr float GetScaleFactor() {
    return 2;
}
constexpr int GetDeviceType() {
    return 1;
}

} // namespace wisp::IosDevice
