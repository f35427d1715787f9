#pragma once

#include "engine/core/Service.h"
#include "framework/ids/LevelId.h"

#include <map>

namespace wisp {

class IGameCycleCounter;

/// What the events groups need to know of this game.
class AnalyticsEventsData : public Service {
public:
    static constexpr bool MultiEventsAvailable = false;

    /// The scenes that count as screens.
    const std::map<LevelId, std::string> ScenesIds{{LevelId::MenuMain, "MainMenu"},
                                                   {LevelId::MenuChoose, "ChooseLocationMenu"}};

    void Describe(Fields& fields) override;

    /// How many cycles have been completed in all locations together.
    int CurrentGameCycleId() const;

private:
    IGameCycleCounter* _cycles = nullptr;
};

} // namespace wisp
