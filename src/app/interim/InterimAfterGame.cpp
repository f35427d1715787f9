#include "app/interim/Interim.h"
#include "engine/core/Container.h"
#include "framework/neighbours/IBigIconController.h"
#include "framework/neighbours/IRateController.h"

namespace wisp {

namespace {

struct NoBigIcon : IBigIconController {
    void SetAvailable(bool) override {}
    bool TryToShow(Callback<>) override { return false; }
};

struct NoVoting : IRateController {
    bool IsVotingAvailibale() const override { return false; }
};

} // namespace

void Interim::InstallBigIcon(Container& container) {
    container.Bind<NoBigIcon>().As<IBigIconController>();
}

void Interim::InstallVoting(Container& container) {
    container.Bind<NoVoting>().As<IRateController>();
}

} // namespace wisp
