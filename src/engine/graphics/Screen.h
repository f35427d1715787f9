#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace wisp {

WISP_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The facts of the window that the game draws in, which the host keeps true, and the game's wishes for it.
class Screen {
public:
    struct Facts {
        int width = 1024;
        int height = 768;
        /// Of the display that the window is on; 0 when there is none.
        int displayWidth = 0, displayHeight = 0;
        /// 0 when the device cannot tell.
        float dpi = 0;
        /// The pixels along each edge that a notch or a rounded corner may hide.
        int insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
        bool upsideDown = false;

        bool operator==(const Facts&) const = default;
    };

    /// As a sleep timeout.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    /// The size, the safe area or the orientation has changed.
    Event<> OnResized;

    int Width() const { return _facts.width; }
    int Height() const { return _facts.height; }
    Vec2 Size() const { return Vec2(_facts.width, _facts.height); }
    /// Never less than the window.
    Vec2 DisplaySize() const { return glm::max(Size(), Vec2(_facts.displayWidth, _facts.displayHeight)); }
    float Aspect() const { return Size().x / Size().y; }
    float Dpi() const { return _facts.dpi; }
    /// In pixels from the top left.
    Rect SafeArea() const;
    ScreenOrientation Orientation() const;

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int seconds) { _sleepTimeout = seconds; }

    /// For the host.
    const Facts& GetFacts() const { return _facts; }
    void SetFacts(Facts facts);
    void Resize(int width, int height);

private:
    Facts _facts;
    int _targetFrameRate = 60;
    int _sleepTimeout = SystemSleepSetting;
};

} // namespace wisp
