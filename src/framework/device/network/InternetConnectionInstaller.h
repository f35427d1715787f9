/*
 * Binds the chosen class as IInternetConnection, so that its users need not know which variant
 * runs.
 */
#pragma once

#include "engine/core/Container.h"
#include "framework/device/network/InternetConnection.h"

namespace wisp {

template <class T>
struct InternetConnectionInstaller {
    static void Install(Container& container) {
        container.Bind<T>().template As<IInternetConnection>().Eager();
    }
};

} // namespace wisp
