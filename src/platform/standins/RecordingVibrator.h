#pragma once

#include "engine/core/Service.h"
#include "engine/device/IVibrator.h"
#include "engine/storage/Journal.h"

namespace wisp {

/// A desktop has no motor, so the pulses go to a journal.
class RecordingVibrator : public Service, public IVibrator {
public:
    explicit RecordingVibrator(std::filesystem::path journal) : _journal(std::move(journal)) {}

    void Vibrate(int milliseconds, int amplitude) override;
    void Cancel() override;

private:
    Journal _journal;
};

} // namespace wisp
