#include "autoplay/GameCommands.h"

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
}

} // namespace wisp
