#pragma once

namespace wisp {

/// The device's vibration motor.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    /// The amplitude goes from 1 to 255.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    virtual void Cancel() = 0;
};

} // namespace wisp
