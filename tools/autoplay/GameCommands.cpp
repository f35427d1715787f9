#include "autoplay/GameCommands.h"

#include "autoplay/StreetPlayer.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "framework/ui/popups/PopupManager.h"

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
        if (!locationId)
            throw std::runtime_error("there is no location " + name);
        VisitStreet(driver, *locationId);
    });
}

} // namespace wisp
