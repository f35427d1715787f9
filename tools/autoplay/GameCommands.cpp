/*
 * Adds the commands "visit", "open", "play" and "moves" to a script and tells it which popups are
 * open. The last three share one GamePlayer, which their closures keep alive. The closures hold
 * the driver and the script by reference, so both must outlive any command that runs.
 */
#include "autoplay/GameCommands.h"

#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "framework/ui/popups/PopupManager.h"

#include <ostream>

namespace wisp {

void DefineGameCommands(Script& script, Driver& driver) {
    script.SetPopupSource([&driver] {
        std::vector<std::string> names;
        for (const PopupId id : driver.Get<PopupManager>().OpenedPopupIds())
            names.emplace_back(NameOf(id));
        return names;
    });
    script.Define("visit", [&driver](Script::Words& words) {
        const std::string name = words.Rest();
        const auto locationId = ParseEnum<LocationId>(name);
        // An unknown name is refused before the game is touched.
        if (!locationId)
            throw std::runtime_error("there is no location " + name);
        VisitStreet(driver, *locationId);
    });

    const auto player = std::make_shared<GamePlayer>(driver);
    script.Define("open", [player](Script::Words& words) {
        const std::string name = words.Rest();
        const auto event = ParseEnum<EventId>(name);
        if (!event)
            throw std::runtime_error("There is no event \"" + name + '"');
        player->Open(*event);
    });
    script.Define("play", [player, &script](Script::Words& words) {
        const int wins = static_cast<int>(words.Number());
        // Surplus words are refused before the first turn, since a run can take long.
        words.ExpectEnd();
        // The flush makes each win show at once, while the run goes on.
        player->Play(wins, [&](EventId event) { script.Output() << "won " << NameOf(event) << std::endl; });
    });
    script.Define("moves",
                  [player](Script::Words& words) { player->Move(static_cast<int>(words.Number())); });
}

} // namespace wisp
