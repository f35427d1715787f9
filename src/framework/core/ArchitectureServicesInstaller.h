/*
 * Binds the session service under its interface and the saves service under its own type, in one
 * call.
 */
#pragma once

#include "engine/core/Container.h"
#include "framework/core/SessionService.h"
#include "framework/core/saves/SavesService.h"

namespace wisp {

struct ArchitectureServicesInstaller {
    static void Install(Container& container) {
        container.Bind<SessionService>().As<ISessionService>();
        container.Bind<SavesService>();
    }
};

} // namespace wisp
