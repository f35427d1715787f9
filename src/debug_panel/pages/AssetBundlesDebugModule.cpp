/*
 * Builds a page that shows, for each value of AssetBundlesModules, a titled separator and a
 * coloured label. The text is made once, when the page is built.
 */
#include "debug_panel/pages/AssetBundlesDebugModule.h"

#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "framework/util/StringExtensions.h"
#include "kova/bundles/AssetBundlesHolder.h"

#include <fmt/core.h>

namespace wisp {

WISP_COMPONENT(AssetBundlesDebugModule);

void AssetBundlesDebugModule::InitInner() {
    for (const AssetBundlesModules module : EnumValues<AssetBundlesModules>()) {
        // The values serve as bit masks: a mask of 6 contains module 4, since 6 & 4 is not 0, but
        // not module 1.
        const bool enabled = (EnabledAssetBundlesModules & static_cast<int>(module)) != 0;
        CreateSeparator(std::string(NameOf(module)));
        CreateLabel(fmt::format("{} module state", NameOf(module)),
                    StringExtensions::Color(EnabledText(enabled),
                                            enabled ? IDebugService::Green : IDebugService::Red));
    }
}

} // namespace wisp
