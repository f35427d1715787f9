/*
 * Binds a debug panel that ignores state changes and registrations.
 */
#include "app/interim/Interim.h"
#include "engine/core/Container.h"
#include "framework/neighbours/IDebugPanel.h"

namespace wisp {

namespace {

struct NoDebugPanel : IDebugPanel, IDebugGameActions {
    // The object is its own set of game actions: callers get a valid reference, and what they
    // register is dropped.
    IDebugGameActions& GameActions() override { return *this; }
    void SetState(bool) override {}

    void Register(const Owner*, const std::string&, Callback<>) override {}
    void Unregister(const Owner*, const std::string&) override {}
};

} // namespace

void Interim::InstallDebugPanel(Container& container) {
    container.Bind<NoDebugPanel>().As<IDebugPanel>();
}

} // namespace wisp
