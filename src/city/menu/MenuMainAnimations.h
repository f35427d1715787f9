#pragma once

#include "city/traffic/Road.h"

namespace wisp {

/// Drifts sideways by `offset`, the length after which its picture repeats, and starts again.
class MenuMainFloatSky : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    float _offset = 0;
    float _speed = 1;
};

/// The residents who pass the main menu, whatever the progress.
class MenuMainCarAnimation : public Road {
public:
    /// Once a pause ends with this off, no car comes again.
    void SetSpawnCarEnabled(bool enabled) { _spawnCarEnabled = enabled; }

private:
    void OnFirstFrame() override { Start(Run()); }

    Routine Run();

    bool _spawnCarEnabled = true;
};

} // namespace wisp
