/*
 * Creates one session generator for each playable location and passes a request to the one that
 * matches the settings' location.
 */
#include "city/progress/generators/Generator.h"

#include "engine/core/Container.h"

namespace wisp::Generators {

void Generator::Initialize() {
    _generators[LocationId::Avenue] = Services().Create<SessionGeneratorAvenue>();
    _generators[LocationId::Suburb] = Services().Create<SessionGeneratorSuburb>();
    _generators[LocationId::Docks] = Services().Create<SessionGeneratorDocks>();
}

Cycle Generator::Generate(const GameSettings::LocationSettings& settings, UserData::LocationData& data) {
    // Uses find because operator[] would insert a null generator for an unknown location.
    const auto generator = _generators.find(settings.locationId);
    return generator == _generators.end() ? Cycle{} : generator->second->Generate(settings, data);
}

} // namespace wisp::Generators
