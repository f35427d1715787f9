/*
 * Binds the panel and the services that go with it into a container; the panel alone is made from
 * a template, because its layouts and lists of pages are authored data.
 */
#include "debug_panel/DebugInstaller.h"

#include "debug_panel/DebugFactory.h"
#include "debug_panel/DebugPanel.h"
#include "debug_panel/aids/DebugSpeedHack.h"
#include "debug_panel/pages/NavigationModules.h"
#include "engine/core/Container.h"
#include "engine/core/Core.h"

namespace wisp {

void DebugInstaller::Install(Container& container, const std::string& panelTemplate) {
    container.Bind<DebugFactory>();
    container.Bind<DebugSpeedHack>();
    container.Bind<PopupsDefaultParams>();
    container.Bind<DebugPanel>().As<IDebugPanel>().FromTemplate(
        panelTemplate.empty() ? "DebugPanel/DebugPanel" : panelTemplate);
}

} // namespace wisp
