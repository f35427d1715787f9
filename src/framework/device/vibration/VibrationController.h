#pragma once

#include "framework/device/vibration/PlatformVibration.h"

namespace wisp {

class SavesService;

/// Vibrates, once or in a series, if the user's setting allows it.
class VibrationController : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// A series replaces the one that is running; a single pulse lets it go on.
    void Vibrate(int vibrationTimeMilliseconds, VibrationImpact vibrationImpact, int cycles = 1,
                 int cycleDelayMilliseconds = 0);

private:
    Routine Series(int milliseconds, VibrationImpact impact, int cycles, float periodSeconds);

    SavesService* _savesService = nullptr;
    std::unique_ptr<AbstractPlatformVibration> _platformVibration;
    Task _sequence;
};

} // namespace wisp
