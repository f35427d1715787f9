/*
 * Binds a localisation controller and the Hindi converter into the container, and defines the
 * Hindi font.
 */
#pragma once

#include "engine/core/Container.h"
#include "engine/device/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/text/FontLibrary.h"
#include "framework/core/FileManager.h"
#include "framework/neighbours/ILocalizationController.h"
#include "localisation/hindi/HindiConverter.h"
#include "localisation/hindi/HindiFont.h"

namespace wisp {

// Controller must implement ILocalizationController and take pointers to the application, the
// files and the preferences, in that order.
template <class Controller>
struct LocalizationInstaller {
    // Resolves its dependencies on the spot, so they must be available in the container before
    // this runs.
    static void Install(Container& container) {
        container
            .Bind<Controller>(&container.Resolve<Application>(), &container.Resolve<FileManager>(),
                              &container.Resolve<Preferences>())
            .template As<ILocalizationController>()
            .Eager();
        container.Bind<HindiConverter>().template As<IHindiConverter>();
        DefineHindiFont(container.Resolve<FontLibrary>());
    }
};

} // namespace wisp
