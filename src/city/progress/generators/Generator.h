#pragma once

#include "city/progress/generators/SessionGenerator.h"

#include <map>

namespace wisp::Generators {

/// Hands a request for a cycle to the location's own generator.
class Generator : public Service, public IInitializable {
public:
    void Initialize() override;

    /// Empty for a location that is not played. The caller stores the cycle and saves.
    Cycle Generate(const GameSettings::LocationSettings& settings, UserData::LocationData& data);

private:
    std::map<LocationId, std::unique_ptr<AbstractSessionGenerator>> _generators;
};

} // namespace wisp::Generators
