#pragma once

#include "engine/core/Container.h"
#include "engine/device/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/core/FileManager.h"
#include "framework/neighbours/ILocalizationController.h"

namespace wisp {

template <class Controller>
struct LocalizationInstaller {
    static void Install(Container& container) {
        container
            .Bind<Controller>(&container.Resolve<Application>(), &container.Resolve<FileManager>(),
                              &container.Resolve<Preferences>())
            .template As<ILocalizationController>()
            .Eager();
    }
};

} // namespace wisp
